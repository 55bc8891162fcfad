#include "events/TaoKeEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventBox.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"

TaoKeEvent::TaoKeEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_taoke;
    Priority = low;
}

namespace {
// The classmate: the player's sex, flipped below the threshold, and a random name.
std::string Classmate(bool& sex, int32_t& surnameid, int32_t& nameid, int flip) {
    PeopleInfo* p = EventBox::Player();
    sex = p ? p->Sex : false;
    if (eng::Random::Range(0, 100) < flip) sex = !sex;
    int s = 0, n = 0;
    PeopleName::RandomFullName(sex, s, n);
    surnameid = s;
    nameid = n;
    return PeopleName::GetFullName(sex, s, n);
}
}  // namespace

namespace {
void AddFriend(TaoKeEvent* ev, int cof) {
    PeopleInfo* p = EventBox::Player();
    if (!p || !p->GetSchoolInfo()) return;
    PeopleInfo* mate = p->GetSchoolInfo()->GeneralDeskMate(p, ev->sex);
    if (!mate) return;
    mate->SurnameId = ev->surnameid;
    mate->NameId = ev->nameid;
    mate->AddCof(p->PeoPleID, cof);
    p->ChangePeoPleGuanXi(mate, PeoPleGuanXi_friend);
}
}  // namespace

bool TaoKeEvent::Update(int day) {
    std::string name = Classmate(sex, surnameid, nameid, 10);
    std::string text = eng::Format(LgManager::GetEventLgById(111), name);
    EventBox::Record(text);
    EventBox::Show("", text,
                   {LgManager::GetEventLgById(112), LgManager::GetEventLgById(113), LgManager::GetEventLgById(114)},
                   [this, name](int i) {
                       if (i == 1) return EventBox::FinishQuiet(this);
                       std::string out;
                       if (i == 0) {
                           if (eng::Random::Range(0, 100) < 7) {
                               out = eng::Format(LgManager::GetEventLgById(115), name);
                           } else {
                               out = eng::Format(LgManager::GetEventLgById(116), name);
                               AddFriend(this, eng::Random::Range(20, 50));
                           }
                           EventBox::Record(out);
                           EventBox::Show("", out, {EventBox::OkText()}, [this](int) { return EventBox::Finish(this); });
                       } else {
                           out = eng::Format(LgManager::GetEventLgById(117), name);
                           EventBox::Record(out);
                           EventBox::Show("", out, {EventBox::OkText()}, [this](int) { return EventBox::Finish(this); });
                           AddFriend(this, eng::Random::Range(-50, -10));
                       }
                       return 1;
                   });
    return true;
}
