/*
 * Runs a blind date from the choice of a venue to a new couple. Show sets the person, UpdateInfo
 * builds the venue rows, and DateCellClick takes the payment and rolls the odds; on success
 * InitOuYuPeo makes a candidate, whose fate Sucess_CellBoxClick settles. The steps are joined by
 * message boxes and share their state through targetPeo, selDateInfo and ouyuPeoPle. selDateInfo
 * points into rows_, so it has to be set anew whenever the rows are rebuilt.
 */
#include "people/XiangQinJiaoUI.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/PeopleScreenKit.h"
#include "people/XiangQinManager.h"
#include "people/XiangQinOuYuTemp.h"
#include "school/SchoolManager.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

namespace {

// Whole-number draws leave out the upper bound: R(10, 40) gives 10..39, and R(0, 100) < 30 holds
// for 30 values in 100.
int R(int a, int b) { return eng::Random::Range(a, b); }
float Rf(float a, float b) { return eng::Random::Range(a, b); }

template <class T>
T* ScreenOf(ScreenId id) {
    return GameManager::Instance ? GameManager::Instance->GetScreen<T>(id) : nullptr;
}

// The stand-in venue when no row was clicked: the park.
XiangQinType VenueOf(const XiangQinInfo* info) { return info ? info->XiangQinType : gongyuan; }

}  // namespace

XiangQinJiaoUI::XiangQinJiaoUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    zinvtitletext = Part<eng::Text>("zinvtitletext");
    dateScroList = Part<ScroViewList>("list");
    RowPart<eng::Text>("list", "name");
    RowPart<eng::Text>("list", "cost");
    RowPart<eng::Image>("list", "icon");
    OnClick("backbtn", [this] { BackClick(); });
}

XiangQinJiaoUI::~XiangQinJiaoUI() = default;

void XiangQinJiaoUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void XiangQinJiaoUI::Show(PeopleInfo* targetpeo) {
    targetPeo = targetpeo;
    // Cleared on opening, so an opener that wants the callback must set it after Show returns.
    onCloseEvent = nullptr;
    Open();
    UpdateInfo(true);
    ShowFlyBar(true);
}

// Without a target the screen is the player's own.
void XiangQinJiaoUI::Show() { Show(nullptr); }

void XiangQinJiaoUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
}

void XiangQinJiaoUI::UpdateInfo(bool b) {
    if (!targetPeo) targetPeo = GameContext::Player();
    // The type is copied out now because the row behind selDateInfo is destroyed further down,
    // when rows_ is replaced.
    const XiangQinType sel = VenueOf(selDateInfo);
    const bool hadSel = selDateInfo != nullptr;
    std::vector<std::unique_ptr<CellDataInfo>> fresh;
    XiangQinManager::GetXiangQinTypeList(fresh);
    std::vector<CellDataInfo*> shown;
    for (auto& r : fresh) shown.push_back(r.get());
    dateScroList->UpdateShow(shown, b);
    // The venue last clicked stays selected across the rebuild.
    selDateInfo = nullptr;
    if (hadSel)
        for (auto& r : fresh)
            if (auto* v = dynamic_cast<XiangQinInfo*>(r.get()); v && v->XiangQinType == sel) selDateInfo = v;
    // The old rows die here, after the list has been given the new ones. Moving the vector leaves
    // the row objects where they are, so the pointers in the list and selDateInfo stay valid.
    rows_ = std::move(fresh);
    const bool self = !targetPeo || targetPeo->IsPlayer();
    zinvtitletext->SetText(self ? "" : eng::Format(LgManager::GetLgById(362), targetPeo->GetName()));
}

std::string XiangQinJiaoUI::CostText(const XiangQinInfo& info) {
    std::string s = LgManager::GetKeyValue(47, info.GetTili());
    // A venue without a price shows stamina alone, as the park does with its 25.
    if (info.GetMoney() > 0) s += "  " + LgManager::GetKeyValue(139, CommonData::MoneySplit(info.GetMoney()));
    return s;
}

void XiangQinJiaoUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* data) {
    auto* info = dynamic_cast<XiangQinInfo*>(data);
    if (!cell || !info) return;
    cell->SetPartText("name", info->GetName());
    cell->SetPartText("cost", CostText(*info));
    cell->Part<eng::Image>("icon")->SetSprite(info->GetIcon());
}

int XiangQinJiaoUI::SuccessRate(XiangQinType type) {
    static const int rates[3] = {30, 50, 20};
    const int t = static_cast<int>(type);
    // The marriage agency, type 3, has no entry in the array and gets the 60, as does any type
    // outside the table.
    return t >= 0 && t < 3 ? rates[t] : 60;
}

int XiangQinJiaoUI::SuccessTextId(XiangQinType type) {
    const int t = static_cast<int>(type);
    // Types 0, 1 and 2 give 144, 146 and 148. The failure text sits one id below its success text,
    // so new texts must keep that pairing.
    return t >= 0 && t < 3 ? 144 + 2 * t : 358;
}

int XiangQinJiaoUI::FailedTextId(XiangQinType type) { return SuccessTextId(type) - 1; }

void XiangQinJiaoUI::DateCellClick(CellDataInfo* data, int) {
    selDateInfo = dynamic_cast<XiangQinInfo*>(data);
    if (!selDateInfo) return;
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->IsCanClick(true)) return;
    // Drops the candidate of an earlier attempt, so that a failure here cannot leave the old one
    // to be taken.
    ouyuPeoPle = nullptr;
    if (!targetPeo) targetPeo = GameContext::Player();
    if (!targetPeo) return;
    auto failedBox = [this](const std::string& des) {
        kit::ShowBox("", des, {27}, [this](int b) { return Failed_CellBoxClick(b); });
    };
    // A child is turned away before any payment: first for having a lover, then for a spouse whose
    // DateOfDead is above 0. The player skips both tests.
    if (!targetPeo->IsPlayer()) {
        std::vector<CellDataInfo*> lovers;
        const std::string name = targetPeo->GetName();
        const std::string title = GuanXIUI::GetPeoChengHustr(targetPeo);
        if (targetPeo->GetLoversList(lovers) > 0) {
            failedBox(eng::Format(LgManager::GetLgById(359), name, title));
            return;
        }
        if (PeopleInfo* sp = targetPeo->Spouse(); sp && sp->DateOfDead > 0) {
            failedBox(eng::Format(LgManager::GetLgById(360), name, title));
            return;
        }
    }
    // Any result but 0 ends the attempt. Once paid, the price is not given back, whether the roll
    // fails or the candidate is turned down.
    if (gm->CostMoneyAndTili(selDateInfo->GetMoney(), selDateInfo->GetTili(), true) != 0) return;
    const XiangQinType type = selDateInfo->XiangQinType;
    if (R(0, 100) < SuccessRate(type)) {
        InitOuYuPeo();
        const bool self = targetPeo->IsPlayer();
        // The order of the button texts fixes the numbers that Sucess_CellBoxClick tests: 0 views,
        // 1 takes, 2 turns down. The last two are worded differently for a child.
        kit::ShowBox("", LgManager::GetLgById(SuccessTextId(type)), {140, self ? 141 : 364, self ? 142 : 361},
                     [this](int b) { return Sucess_CellBoxClick(b); });
    } else {
        failedBox(LgManager::GetLgById(FailedTextId(type)));
    }
}

void XiangQinJiaoUI::InitOuYuPeo() {
    GameDataManager* data = GameContext::Data();
    // Leaves ouyuPeoPle null, which Sucess_CellBoxClick takes as nothing to do.
    if (!data || !targetPeo) return;
    const XiangQinType type = VenueOf(selDateInfo);
    const XiangQinOuYuTemp& row = XiangQinOuYuTemp::Get(type);
    const int today = data->Day;

    PeopleInfo* p = data->peopleM->GeneralPeopleInfo(false);
    ouyuPeoPle = p;
    // At the park, a target of level 3 raises that level's weight from 40 to 70, out of a total of
    // 177. The result is capped at 7, the highest level in the weights.
    const int xl = std::min(CommonData::RandList(XiangQinOuYuTemp::Weights(type, static_cast<int>(targetPeo->XueLi))), 7);
    p->XueLi = static_cast<XueLiType>(xl);
    p->IsFinishLearn = true;
    p->Sex = !targetPeo->Sex;
    const float jiaoyulvl = Rf(0.2f, SchoolManager::GetJiaoYuLvl());
    const float kewailvl = Rf(0.1f, 0.4f);
    FamilyManager::RandLearnInfoByXueLi(p, jiaoyulvl, kewailvl);
    // Drawn after the schooling step, so these values stand whatever that step put there; the park
    // gives 50..99.
    for (int i = PeoAttr_qs; i <= PeoAttr_xq; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), R(row.attrLo, row.attrHi));
    // The age is drawn around the venue's mean, cut to whole years and held within 19..79.
    const int h = std::clamp(static_cast<int>(CommonData::NormalRand(static_cast<float>(row.meanAge), 3.0f)), 19, 79);
    const int l = R(0, 200);
    // Four of the 200 values match, so two candidates in a hundred get 0 here in place of the
    // value drawn above.
    if (l == 77 || l == 111 || l == 134 || l == 199) p->SetPeoAttr(PeoAttr_lx, 0);
    p->SurnameId = PeopleName::RandomSurName();
    p->NameId = PeopleName::RandomName(p->Sex);
    // A year counts 360 days: an age of 25 goes back 9000 days from today, and the birthday offset
    // is then added.
    p->SetDateOfBirth(today + CommonData::RandomBirthday() - 360 * h);
    p->PlaceType = DataEnum::RandomPlace();
    data->workM->CheckWork(p, CommonData::GetTimeInfo(today));
    FamilyManager::SetInitDespot(p);
    FamilyManager::RandomAddGene(p);
    FamilyManager::RandomAddTianFu(p);
    FamilyManager::HandleGeneEvent(p);
}

namespace {
// Target and candidate become lovers, each with a fresh affection of 10..39.
void MakeCouple(PeopleInfo* target, PeopleInfo* cand) {
    cand->IsActive = true;
    // Two separate draws, so the two may start with different affection for one another.
    target->SetCof(cand->PeoPleID, R(10, 40));
    cand->SetCof(target->PeoPleID, R(10, 40));
    FamilyManager::QingLv(target, cand);
}
}  // namespace

// Returns 1 after showing the candidate and after putting up a further box for a child, and 0 in
// the other cases.
int XiangQinJiaoUI::Sucess_CellBoxClick(int button) {
    PeopleInfo* cand = ouyuPeoPle;
    if (!cand || !targetPeo) return 0;
    if (button == 0) {
        if (auto* list = ScreenOf<PeoPleListUI>(ScreenId_PeoPleListUI)) {
            PeopleListInfo info;
            info.titleStr = LgManager::GetLgById(149);
            info.dateInfoList = {cand};
            list->Show(info);
        }
        return 1;
    }
    if (button == 2) {
        UpdateInfo(false);
        return 0;
    }
    if (button != 1) return 0;
    // The name is needed for the record line; with no venue selected the park's name stands in.
    const std::string venue = selDateInfo ? selDateInfo->GetName() : XiangQinManager::GetXiangQinTempInfo(gongyuan).name;
    // The player's choice is final, and only this branch counts towards the dating task.
    if (targetPeo->IsPlayer()) {
        MakeCouple(targetPeo, cand);
        kit::CountTask(task_xiangqin);
        kit::Record(eng::Format(LgManager::GetLgById(295), venue, cand->GetName()));
        if (auto* friends = ScreenOf<FriendUI>(ScreenId_FriendUI)) friends->Show();
        Hide();
        return 0;
    }
    // A child agrees in half the cases. The couple is made before the box appears, so its button
    // merely runs the callback and closes the screen.
    if (R(0, 100) < 50) {
        MakeCouple(targetPeo, cand);
        kit::ShowBox("", LgManager::GetLgById(366), {27}, [this](int b) { return Child_TongYi(b); });
        kit::Record(eng::Format(LgManager::GetLgById(363), venue, targetPeo->GetName(), cand->GetName()));
    } else {
        kit::ShowBox("", LgManager::GetLgById(365), {27}, [this](int b) { return Failed_CellBoxClick(b); });
    }
    return 1;
}

int XiangQinJiaoUI::Child_TongYi(int) {
    if (onCloseEvent) {
        // Runs a copy, because the callback may reopen this screen, and Show clears onCloseEvent
        // while the call is still under way.
        CommonClickDelegate cb = onCloseEvent;
        cb(0);
    }
    Hide();
    return 0;
}

int XiangQinJiaoUI::Failed_CellBoxClick(int) { return 0; }

void XiangQinJiaoUI::ForgetGame() {
    selDateInfo = nullptr;
    ouyuPeoPle = nullptr;
    targetPeo = nullptr;
    onCloseEvent = nullptr;
    // The list lets go of its rows before rows_ frees them; the other order would leave it with
    // dangling pointers.
    ForgetRows(dateScroList);
    rows_.clear();
    if (IsShowIng()) Hide();
}
