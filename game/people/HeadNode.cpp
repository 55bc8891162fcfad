/*
 * Binds one card to one person and turns a tap on it into a request for the people list screen.
 * UpdateInfo stores the person and sets the marks, and HeadClickEvent later works on whoever was
 * stored last. Cards can be cloned: the copy constructor takes over the source's part pointers,
 * and OnCloned then swaps them for the clone's own parts.
 */
#include "people/HeadNode.h"

#include <vector>

#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"

HeadNode::HeadNode(const HeadNode& o)
    : eng::Component(o), name(o.name), age(o.age), headicon(o.headicon), self(o.self), jiehun(o.jiehun),
      lianai(o.lianai), dead(o.dead) {}

// Each part pointer needs its line here; one left out would go on changing the template's part
// instead of the clone's.
void HeadNode::OnCloned(const eng::CloneMap& map) {
    name = map.Map(name);
    age = map.Map(age);
    headicon = map.Map(headicon);
    self = map.Map(self);
    jiehun = map.Map(jiehun);
    lianai = map.Map(lianai);
    dead = map.Map(dead);
}

void HeadNode::UpdateInfo(PeopleInfo* info, bool /*isShowFuqi*/) {
    // Stored before the null test, so a hidden card no longer holds its former person.
    Peopleinfo = info;
    if (!info) {
        node()->SetActive(false);
        return;
    }
    node()->SetActive(true);
    jiehun->SetActive(false);
    lianai->SetActive(false);
    dead->SetActive(false);
    // Marriage wins: lovers are looked up only for a person with no spouse.
    if (info->Spouse()) {
        jiehun->SetActive(true);
    } else {
        std::vector<CellDataInfo*> lovers;
        if (info->GetLoversList(lovers) > 0) lianai->SetActive(true);
    }
    name->SetText(info->GetName());
    age->SetText(std::to_string(info->Age()));
    dead->SetActive(info->IsDead());
    self->SetActive(info->PeoClass == PeoClass_yes_player);
    headicon->SetSprite(GetIconFile(info));
}

std::string HeadNode::GetIconFile(const PeopleInfo* info) {
    const int a = info->Age();
    const bool girl = info->Sex;
    // A girl is an infant up to 2, a boy only up to 1.
    if (a < 2 || (a == 2 && girl)) return girl ? "headicon/yinger_girl" : "headicon/yinger_boy";
    // Each test relies on the ones above: 18 still takes ertong, 19 takes shaonian and 60 falls
    // through to laoren.
    if (a <= 18) return girl ? "headicon/ertong_girl" : "headicon/ertong_boy";
    if (a <= 29) return girl ? "headicon/shaonian_girl" : "headicon/shaonian_boy";
    if (a <= 59) return girl ? "headicon/zhongnian_girl" : "headicon/zhongnian_boy";
    return girl ? "headicon/laoren_girl" : "headicon/laoren_boy";
}

void HeadNode::HeadClickEvent(int /*type*/) {
    PeopleScreenKit::Sound(SoundType_btn);
    if (!Peopleinfo) return;
    PeopleListInfo req;
    // TempChengHu lives on the person, so a label left by an earlier tap must be cleared here.
    Peopleinfo->TempChengHu = type_null;
    req.dateInfoList.push_back(Peopleinfo);
    std::vector<PeopleInfo*> spouses;
    if (Peopleinfo->GetSpouceList(spouses) > 0) {
        // Spouses go in backwards, so the last one in the list stands right after the person.
        for (auto it = spouses.rbegin(); it != spouses.rend(); ++it) {
            (*it)->TempChengHu = (*it)->Sex ? type_q : type_z;
            req.dateInfoList.push_back(*it);
        }
    } else {
        std::vector<CellDataInfo*> lovers;
        Peopleinfo->GetLoversList(lovers);
        for (CellDataInfo* c : lovers) {
            auto* p = static_cast<PeopleInfo*>(c);
            p->TempChengHu = p->Sex ? type_gf : type_bf;
            req.dateInfoList.push_back(p);
        }
    }
    if (!GameManager::Instance) return;
    if (auto* ui = GameManager::Instance->GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI)) ui->Show(req);
}
