/*
 * Lists the player's lovers and friends and plays out what the player does with the person picked
 * from the list. Refreshing the list tags each person with a relation, and that tag decides which
 * actions the menu offers. A click on a row stores the person and the menu; the button pressed is
 * looked up in that stored menu, its stamina is charged, and the action runs. Proposals go through
 * a second box whose callback reads the same stored person, so the selection must survive from the
 * row click to the last answer. Answering a result box rebuilds the list.
 */
#include "people/FriendUI.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/GuanXIUI.h"
#include "people/PeopleScreenKit.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

namespace {

// The upper bound is exclusive: R(1, 4) gives 1, 2 or 3.
int R(int a, int b) { return eng::Random::Range(a, b); }

bool HasLivingSpouse(const PeopleInfo* p) { return PeopleInfo::IsCanUse(p->Spouse()); }

// The list is filled just to obtain the count that GetLoversList returns; its contents are
// dropped.
int LoverCount(const PeopleInfo* p) {
    std::vector<CellDataInfo*> list;
    return p->GetLoversList(list);
}

// Leaving someone costs the player 1..3 conscience, then 1..3 fame.
std::vector<PeoAttrInfo> LoseConscienceAndFame(PeopleInfo* self) {
    std::vector<PeoAttrInfo> changes;
    changes.emplace_back(PeoAttr_lx, -R(1, 4));
    changes.emplace_back(PeoAttr_ms, -R(1, 4));
    // The same list is applied and handed back, so the callers print exactly the amounts that were
    // drawn.
    self->AddPeoAttr(changes);
    return changes;
}

// Reads the tag that GetPeoList writes, not the relationship itself, so the answer is as fresh as
// the last UpdateInfo.
bool IsLover(const PeopleInfo* p) { return p->TempChengHu == type_bf || p->TempChengHu == type_gf; }

}  // namespace

FriendUI::FriendUI(eng::Node* root) : ScreenBase(root, "friend") {
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

void FriendUI::Init() {
    GuanXIUI::UsePersonRow(dateScroList);
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void FriendUI::Show() {
    Open();
    UpdateInfo();
    ShowFlyBar(true);
}

// Lovers go in before friends, which sets the order of the rows. The list is emptied first because
// GetPeoList appends.
void FriendUI::UpdateInfo() {
    shownList_.clear();
    GetPeoList(PeoPleGuanXi_qinglv, shownList_);
    GetPeoList(PeoPleGuanXi_friend, shownList_);
    dateScroList->UpdateShow(shownList_, false);
}

void FriendUI::GetPeoList(PeoPleGuanXi guanXi, std::vector<CellDataInfo*>& datelist) {
    PeopleInfo* p = GameContext::Player();
    if (!p) return;
    // Marks where this call's people begin, so the tagging loops leave earlier entries alone. With
    // 2 lovers already in the list and 3 friends appended, first is 2 and entries 2 to 4 become
    // type_friend.
    size_t first = datelist.size();
    if (guanXi == PeoPleGuanXi_qinglv) {
        p->GetLoversList(datelist);
        // The lover's title follows from the player's own Sex, not the lover's: type_bf when it is
        // set, type_gf otherwise.
        for (size_t i = first; i < datelist.size(); ++i)
            static_cast<PeopleInfo*>(datelist[i])->TempChengHu = p->Sex ? type_bf : type_gf;
    } else if (guanXi == PeoPleGuanXi_friend) {
        p->GetNormalFriendlist(datelist);
        for (size_t i = first; i < datelist.size(); ++i) static_cast<PeopleInfo*>(datelist[i])->TempChengHu = type_friend;
    }
}

void FriendUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    GuanXIUI::OnPeopleUpdateCell(cell, dataInfo, 0, 0);
}

// Both tables are indexed by the PlayType value, so a change to the enum's order must be made in
// both. Values outside the enum are clamped to its ends. The stamina price is appended to the
// label when it is above zero, so cancel stays a bare word while diaoyu shows 12.
PlayInfo FriendUI::GetHuDongInfo(PlayType type) {
    static const char* const names[] = {"逛街", "钓鱼", "约个饭局", "看电影", "唱歌",
                                        "真情表白", "求婚", "分手", "不再联系", "取消"};
    static const int tili[] = {18, 12, 13, 14, 12, 20, 25, 15, 5, 0};
    int i = std::clamp(static_cast<int>(type), 0, static_cast<int>(PlayType::count) - 1);
    PlayInfo info(names[i], tili[i]);
    if (info.tili > 0) info.name = eng::Format("{0} ({1}{2})", info.name, LgManager::GetLgById(46), info.tili);
    return info;
}

// The position in the returned list is the button number that CellBoxCommonHandle gets back. Five
// outings come first and cancel comes last; confessing and proposing need a person whose Sex
// differs from the player's.
std::vector<PlayType> FriendUI::MenuFor(const PeopleInfo* person, const PeopleInfo* player) {
    using P = PlayType;
    std::vector<P> list = {P::guangjie, P::diaoyu, P::chifan, P::kandianying, P::changge};
    const bool otherSex = player && person->Sex != player->Sex;
    if (!IsLover(person)) {
        if (otherSex) list.push_back(P::biaobai);
        list.push_back(P::buzailianxi);
    } else {
        list.push_back(P::fenshou);
        if (otherSex) list.push_back(P::qiuhun);
    }
    list.push_back(P::cancel);
    return list;
}

void FriendUI::DateCellClick(CellDataInfo* dataInfo, int) {
    selDateInfo = dynamic_cast<PeopleInfo*>(dataInfo);
    if (!selDateInfo) return;
    if (!GameManager::Instance || !GameManager::Instance->IsCanClick(true)) return;
    PeopleInfo* peo = selDateInfo;
    PeopleInfo* self = GameContext::Player();
    std::string title =
        peo->TempChengHu == type_null ? std::string() : ChengHuUI::GetChengHu(peo->TempChengHu, peo->TempSex, peo->TempIsBig);
    // For a dead person a notice replaces the menu, and the friendship is removed on both sides.
    // The row stays until DeadBoxClick rebuilds the list.
    if (peo->IsDead()) {
        kit::ShowBox("", eng::Format(LgManager::GetLgById(298), title, peo->GetName()), {27},
                     [this](int t) { return DeadBoxClick(t); });
        self->DelFriend(peo->PeoPleID);
        peo->DelFriend(self->PeoPleID);
        return;
    }
    curHudongList = MenuFor(peo, self);
    PopBoxInfo info;
    info.des = eng::Format(LgManager::GetLgById(26), title, peo->GetName());
    // Stops at whichever is shorter, the menu or the box's button array, so a long menu can't
    // write past btnTitle.
    for (size_t k = 0; k < curHudongList.size() && k < PopBoxInfo::btnSize; ++k)
        info.btnTitle[k] = GetHuDongInfo(curHudongList[k]).name;
    info.onClickEvent = [this](int t) { return CellBoxCommonHandle(t); };
    kit::ShowBox(info);
}

int FriendUI::CellBoxCommonHandle(int button) {
    if (button < 0 || button >= static_cast<int>(curHudongList.size())) return 0;
    PlayType action = curHudongList[static_cast<size_t>(button)];
    if (action == PlayType::cancel) return 0;
    if (!GameManager::Instance || !selDateInfo) return 0;
    // Stamina is charged before the action checks its own conditions, so a confession refused for
    // age or an existing partner has still been paid for. A nonzero result stops the action here.
    if (GameManager::Instance->CostMoneyAndTili(0, GetHuDongInfo(action).tili, true) != 0) return 1;
    return HuDongEvent(action);
}

int FriendUI::HuDongEvent(PlayType type) {
    if (!selDateInfo || !GameContext::Player()) return 0;
    switch (type) {
        case PlayType::guangjie:
        case PlayType::diaoyu:
        case PlayType::chifan:
        case PlayType::kandianying:
        case PlayType::changge: return Outing(type);
        case PlayType::biaobai: return Confess();
        case PlayType::qiuhun: return Propose();
        case PlayType::fenshou: return BreakUp();
        case PlayType::buzailianxi: return EndContact();
        default: return 0;
    }
}

int FriendUI::Outing(PlayType type) {
    // Of the five outings, these two also count towards a task; all of them raise affection by 10
    // to 19.
    if (type == PlayType::guangjie) kit::CountTask(task_guangjie);
    if (type == PlayType::diaoyu) kit::CountTask(task_diaoyu);
    int v = R(10, 20);
    kit::AddCofToPlayer(selDateInfo, v);
    GameContext::Toast(LgManager::HaoGanDuStr(v), false);
    UpdateInfo();
    return 0;
}

void FriendUI::ShowResult(const std::string& title, const std::string& des) {
    kit::ShowBox(title, des, {27}, [this](int t) { return CommonBoxClick(t); });
}

int FriendUI::Confess() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* peo = selDateInfo;
    const std::string name = peo->GetName();
    bool attached = HasLivingSpouse(peo);
    if (!attached) {
        std::vector<CellDataInfo*> lovers;
        peo->GetLoversList(lovers);
        // The player is skipped, so a person whose one lover is the player doesn't count as
        // attached.
        attached = std::any_of(lovers.begin(), lovers.end(),
                               [&](CellDataInfo* c) { return static_cast<PeopleInfo*>(c)->PeoPleID != self->PeoPleID; });
    }
    if (attached) {
        ShowResult(LgManager::GetLgById(158), eng::Format(LgManager::GetLgById(162), name));
        return 1;
    }
    const int adult = CommonData::GetAdultAge();
    if (self->Age() < adult || peo->Age() < adult) {
        ShowResult(LgManager::GetLgById(158), eng::Format(LgManager::GetLgById(294), name));
        return 1;
    }
    // Success needs m to beat a draw from 0 to N - 1, so the chance is about m in N. Affection 160
    // gives m = 60: 60% for an unattached player, but 25% with a living spouse and one lover,
    // where N is 240. At affection 100 or less m can't beat even a draw of 0, and the cap of 98
    // leaves some risk at any affection.
    double m = static_cast<double>(std::min<int64_t>(98, kit::CofToPlayer(peo) - 100));
    int N = (HasLivingSpouse(self) ? 200 : 100) + 40 * LoverCount(self);
    if (m > R(0, N)) {
        std::string des = LgManager::RandomAcceptBiaoBaiDes() + "\n" + eng::Format(LgManager::GetLgById(159), name);
        ShowResult(LgManager::GetLgById(157), des);
        FamilyManager::QingLv(self, peo);
        kit::CountTask(task_biaobaochenggong);
        kit::Record(des);
    } else {
        ShowResult(LgManager::GetLgById(158),
                   LgManager::RandomRefuseBiaoBaiDes() + "\n" + eng::Format(LgManager::GetLgById(160), name));
    }
    return 1;
}

int FriendUI::Propose() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* peo = selDateInfo;
    const std::string name = peo->GetName();
    if (HasLivingSpouse(self)) {
        ShowResult(LgManager::GetLgById(158), eng::Format(LgManager::GetLgById(161), name));
        return 1;
    }
    if (HasLivingSpouse(peo)) {
        ShowResult(LgManager::GetLgById(158), eng::Format(LgManager::GetLgById(162), name));
        return 1;
    }
    int64_t caili = 0, cost = 0;
    // This is a quote for the box text; SureJieHunEvent works the amounts out again once the
    // proposal is accepted.
    FamilyManager::GetJieHunCost(peo, self, caili, cost);
    std::string lover = ChengHuUI::GetChengHu(self->Sex ? type_bf : type_gf, false, false);
    PopBoxInfo info;
    info.des = eng::Format(LgManager::GetEventLgById(self->Sex ? 215 : 216), lover, name, CommonData::MoneySplit(cost),
                           CommonData::MoneySplit(caili));
    info.btnTitle[0] = LgManager::GetLgById(27);
    info.btnTitle[1] = LgManager::GetLgById(28);
    // The third button exists just for a player whose Sex is set, and SureJieHunEvent relies on
    // that when it sees button 2.
    if (self->Sex) info.btnTitle[2] = LgManager::GetEventLgById(217);
    info.onClickEvent = [this](int t) { return SureJieHunEvent(t); };
    kit::ShowBox(info);
    return 1;
}

int FriendUI::SureJieHunEvent(int button) {
    // Button 1 backs out before any draw, with no change to mood or money.
    if (button == 1) return 0;
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* peo = selDateInfo;
    if (!self || !peo || !GameManager::Instance) return 0;
    const std::string name = peo->GetName();
    // Button 2 adds 40 to the odds. With one lover N is 100, so affection 180 gives m = 30 on
    // button 0 and 70 on button 2; m is capped at 90.
    const int b = button == 2 ? 40 : 0;
    double m = static_cast<double>(std::min<int64_t>(90, kit::CofToPlayer(peo) - 150 + b));
    int N = 50 + 50 * LoverCount(self);
    if (m > R(0, N)) {
        int64_t caili = 0, cost = 0;
        FamilyManager::GetJieHunCost(peo, self, caili, cost);
        // Splits the bill. With cost 100 and caili 50, a player whose Sex is not set pays 150; one
        // whose Sex is set pays 100 on button 2, or nothing on button 0, where the player receives
        // 50 and the partner is charged 150.
        int64_t share = !self->Sex ? cost + caili : (button == 2 ? cost : 0);
        // Payment comes before the mood gain, the marriage and the record, so a failed charge
        // leaves all of them undone.
        if (GameManager::Instance->CostMoneyAndTili(share, 0, true) != 0) return 1;
        if (self->Sex && button == 0) {
            self->AddMoney(caili);
            peo->AddMoney(-(cost + caili));
        }
        std::vector<PeoAttrInfo> changes;
        // Button 2 adds a separate 1 to 3 to the usual 3 to 7, so the mood rises by 4 to 10 in
        // total.
        if (button == 2) changes.emplace_back(PeoAttr_xq, R(1, 4));
        changes.emplace_back(PeoAttr_xq, R(3, 8));
        self->AddPeoAttr(changes);
        std::string des = eng::Format(LgManager::GetLgById(166), name) + "\n" + DataEnum::PeoAttrChange(changes);
        ShowResult(LgManager::GetLgById(164), des);
        FamilyManager::JieHun(self, peo);
        kit::CountTask(task_qiuhunchenggong);
        kit::Record(des);
    } else {
        std::vector<PeoAttrInfo> changes;
        changes.emplace_back(PeoAttr_xq, -R(2, 6));
        self->AddPeoAttr(changes);
        ShowResult(LgManager::GetLgById(165),
                   eng::Format(LgManager::GetLgById(167), name) + "\n" + DataEnum::PeoAttrChange(changes));
    }
    return 1;
}

int FriendUI::BreakUp() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* peo = selDateInfo;
    std::vector<PeoAttrInfo> changes = LoseConscienceAndFame(self);
    std::string des = eng::Format(LgManager::GetLgById(168), peo->GetName()) + "\n" + DataEnum::PeoAttrChange(changes);
    ShowResult("", des);
    FamilyManager::FenShou(self, peo);
    // Affection is overwritten, not lowered, and drawn separately for each side: both end between
    // -60 and -119, however close they were.
    self->SetCof(peo->PeoPleID, -R(60, 120));
    peo->SetCof(self->PeoPleID, -R(60, 120));
    kit::Record(des);
    return 1;
}

int FriendUI::EndContact() {
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* peo = selDateInfo;
    std::vector<PeoAttrInfo> changes = LoseConscienceAndFame(self);
    ShowResult("", eng::Format(LgManager::GetLgById(169), peo->GetName()) + "\n" + DataEnum::PeoAttrChange(changes));
    FamilyManager::ShanChu(self, peo);
    return 1;
}

int FriendUI::CommonBoxClick(int) {
    UpdateInfo();
    return 0;
}

int FriendUI::DeadBoxClick(int) {
    UpdateInfo();
    return 0;
}

// Drops the pointers to people held here and in the rows. A box answered afterwards finds
// selDateInfo null, and the action and proposal handlers then return without acting.
void FriendUI::ForgetGame() {
    selDateInfo = nullptr;
    shownList_.clear();
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
