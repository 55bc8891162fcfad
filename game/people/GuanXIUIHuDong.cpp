// The relatives screen: what the player can do with a relative. Every action
// is paid in stamina before its outcome is drawn and keeps the stamina spent
// when it then refuses.
#include <algorithm>

#include "ads/AdsManager.h"
#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "economy/WorkBoxUI.h"
#include "economy/WorkInfo.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/XiaoHeiWuInfo.h"
#include "people/ChengHuUI.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "people/TianFuManager.h"
#include "people/XiangQinJiaoUI.h"
#include "school/SchoolManager.h"
#include "school/SchoolSelUI.h"
#include "school/SchoolUI.h"

namespace kit = PeopleScreenKit;

namespace {

int R(int a, int b) { return eng::Random::Range(a, b); }

// The bare title; GetPeoChengHustr gives the same one in brackets for the row.
std::string KinTitle(const PeopleInfo* p) { return ChengHuUI::GetChengHu(p->TempChengHu, p->TempSex, p->TempIsBig); }

template <class T>
T* ScreenOf(ScreenId id) {
    return GameManager::Instance ? GameManager::Instance->GetScreen<T>(id) : nullptr;
}

}  // namespace

HuDongInfo GuanXIUI::GetHuDongInfo(HuDongType type) {
    // Names and costs are both indexed by the value of HuDongType, so a new action needs an entry
    // at the same place in each array.
    static const char* const names[] = {"陪伴", "一起玩耍", "要零花钱", "给零花钱", "送去读书",
                                        "督促学习", "催婚", "亲密", "离婚", "吵架",
                                        "查看工作", "雇佣保姆", "辞退保姆", "给Ta相亲", "取消"};
    static const int tili[] = {10, 10, 10, 10, 0, 0, 5, 20, 20, 20, 1, 0, 0, 0, 0};
    // A value outside the enum is pulled to the nearest end instead of reading past the arrays.
    int i = std::clamp(static_cast<int>(type), 0, static_cast<int>(HuDongType::count) - 1);
    HuDongInfo info(names[i], tili[i]);
    // Free actions keep the bare name: the blind date stays "给Ta相亲", while a quarrel reads "吵架
    // (体力20)".
    if (info.tili > 0) info.name = eng::Format("{0} ({1}{2})", info.name, LgManager::GetLgById(46), info.tili);
    return info;
}

std::vector<HuDongType> GuanXIUI::MenuFor(FunGuanXI tab, PeopleInfo* relative) {
    using H = HuDongType;
    std::vector<H> list;
    // The only case in which the result lacks the cancel entry; CellBoxCommonHandle then finds no
    // valid index and closes the box.
    if (!relative) return list;
    const bool hasJob = relative->GetWorkInfo() && relative->GetWorkInfo()->WorkId != 0;
    auto work = [&] {
        if (hasJob) list.push_back(H::work);
    };
    switch (tab) {
        case FunGuanXI_home:
            // The home tab mixes generations, so the tab alone cannot decide and the kinship stamp
            // does. GetPeoList must have stamped the person for this tab first.
            switch (relative->TempChengHu) {
                case type_q:
                case type_z:
                    // Money flows one way per spouse: a wife is given some, a husband is asked. A
                    // wife with a job gets these five, then work and cancel, seven buttons in all.
                    list = {H::qinmi, H::peiban, relative->Sex ? H::geiqian : H::yaoqian, H::chaojia, H::lihun};
                    work();
                    break;
                case type_c: {
                    // At most one school entry: a current student is urged to study, someone out
                    // of school is sent there while XueLi is 6 or lower, and above that neither is
                    // offered.
                    if (relative->IsStudent())
                        list.push_back(H::ducuxuexi);
                    else if (relative->XueLi <= 6)
                        list.push_back(H::gotoschool);
                    list.push_back(H::yiqiwanshua);
                    list.push_back(H::geiqian);
                    work();
                    // Below the adult age the entry concerns the nanny, hire or dismiss depending
                    // on whether there is one; from that age on it is the blind date, and only
                    // without a living spouse. A child out of school with XueLi 0, no job and no
                    // nanny gets gotoschool, yiqiwanshua, geiqian, baomu_guyong and cancel.
                    if (relative->Age() < CommonData::GetAdultAge()) {
                        list.push_back(relative->BaoMuType != BaoMuType_null ? H::baomu_kaichu : H::baomu_guyong);
                    } else {
                        PeopleInfo* sp = relative->Spouse();
                        if (!sp || sp->IsDead()) list.push_back(H::xiangqin);
                    }
                    break;
                }
                case type_cz:
                case type_cq:
                    list = {H::yiqiwanshua, H::geiqian};
                    work();
                    break;
                default:
                    list = {H::peiban, H::yaoqian};
                    work();
                    break;
            }
            break;
        case FunGuanXI_zubei:
        case FunGuanXI_fubei:
            list = {H::peiban, H::yaoqian};
            work();
            break;
        case FunGuanXI_tongbei:
            list = {H::yiqiwanshua};
            work();
            break;
        case FunGuanXI_sunbei:
        case FunGuanXI_zhishengbei:
            list = {H::yiqiwanshua, H::geiqian};
            work();
            break;
        default: break;
    }
    // Last, so it follows whatever was added above; a menu longer than the box's btnSize would
    // lose this button first.
    list.push_back(H::cancel);
    return list;
}

void GuanXIUI::OpenMenu(PeopleInfo* relative) {
    // Kept because the box answers with a button number only. Button i must stay entry i of this
    // list until the answer has come.
    curHudongList = MenuFor(curguanxifun, relative);
    PopBoxInfo info;
    info.des = eng::Format(LgManager::GetLgById(26), KinTitle(relative), relative->GetName());
    for (size_t i = 0; i < curHudongList.size() && i < PopBoxInfo::btnSize; ++i)
        info.btnTitle[i] = GetHuDongInfo(curHudongList[i]).name;
    info.onClickEvent = [this](int t) { return CellBoxCommonHandle(t); };
    kit::ShowBox(info);
}

int GuanXIUI::CellBoxCommonHandle(int type) {
    if (type < 0 || type >= static_cast<int>(curHudongList.size())) return 0;
    HuDongType action = curHudongList[static_cast<size_t>(type)];
    // Tested before the payment, so leaving the menu costs nothing.
    if (action == HuDongType::cancel) return 0;
    if (!GameManager::Instance || !selDateInfo) return 0;
    // Payment comes before the action is run. Any result but 0 ends here with the menu still open
    // and no action carried out. From here on the handlers can rely on selDateInfo not being null.
    if (GameManager::Instance->CostMoneyAndTili(0, GetHuDongInfo(action).tili, true) != 0) return 1;
    switch (action) {
        case HuDongType::qinmi: return QinMiEvent();
        case HuDongType::lihun: return LiHunEvent();
        case HuDongType::chaojia: return ChaoJiaEvent();
        case HuDongType::baomu_guyong:
        case HuDongType::baomu_kaichu: return BaoMuEvent();
        case HuDongType::work: return LootWorkEvent();
        case HuDongType::peiban: return Accompany();
        case HuDongType::yiqiwanshua: return PlayTogether();
        case HuDongType::yaoqian: return AskMoney();
        case HuDongType::geiqian: return GiveMoney();
        case HuDongType::gotoschool: return SendToSchool();
        case HuDongType::ducuxuexi: return UrgeToStudy();
        case HuDongType::xiangqin: return BlindDate();
        default: return 0;
    }
}

int GuanXIUI::Accompany() {
    kit::CountTask(task_peiban);
    // Drawn once and kept, so the toast names the amount that was really added.
    int v = R(2, 10);
    kit::AddCofToPlayer(selDateInfo, v);
    GameContext::Toast(LgManager::HaoGanDuStr(v), false);
    UpdateInfo();
    return 0;
}

int GuanXIUI::PlayTogether() {
    PeopleInfo* self = GameContext::Player();
    // One draw decides who gains an attribute point. Below 30 it is the relative; from 30 to 49 it
    // is the player, but just on the tongbei tab; otherwise nobody. A draw of 40 thus rewards the
    // player there and no one on the sunbei tab. The affection below is added in each case.
    int r = R(0, 100);
    PeopleInfo* receiver = nullptr;
    if (r < 30)
        receiver = selDateInfo;
    else if (curguanxifun == FunGuanXI_tongbei && r < 50)
        receiver = self;
    std::string part1;
    if (receiver) {
        PeoAttrInfo change(static_cast<PeoAttr>(R(0, 7)), 1);
        receiver->AddPeoAttr(change);
        part1 = eng::Format("{0}:{1}", receiver == self ? LgManager::GetLgById(179) : receiver->GetName(),
                            DataEnum::PeoAttrChange(change));
    }
    int v = R(2, 10);
    kit::AddCofToPlayer(selDateInfo, v);
    GameContext::Toast(receiver ? part1 + "  " + LgManager::HaoGanDuStr(v) : LgManager::HaoGanDuStr(v), false);
    UpdateInfo();
    return 0;
}

int GuanXIUI::AskMoney() {
    PeopleInfo* self = GameContext::Player();
    if (!self) return 0;
    // A relative with 10000 or less gives nothing. Returning 1 leaves the menu open for another
    // choice, though the stamina is gone.
    if (selDateInfo->Deposit() <= 10000) {
        GameContext::Toast(eng::Format(LgManager::GetLgById(153), KinTitle(selDateInfo)), true);
        return 1;
    }
    int64_t c = kit::CofToPlayer(selDateInfo);
    // The chance is the affection less 10, at most 98. Affection 60 gives 50, so a draw of 50 or
    // more is a refusal; at 10 or lower no draw can succeed, and even huge affection fails on a
    // draw of 98 or above.
    double chance = static_cast<double>(std::min<int64_t>(98, c - 10));
    if (chance <= R(0, 100)) {
        GameContext::Toast(eng::Format(LgManager::GetLgById(286), KinTitle(selDateInfo)), true);
        return 1;
    }
    // The affection part is 0 up to affection 60 and reaches its limit of 1000 at 560.
    int64_t base = std::max<int64_t>(0, std::min<int64_t>(1000, 2 * c - 120));
    int a = self->Age() + 1;
    // Example: affection 100 gives base 80; a player aged 19 has a = 20 and draws between 100 and
    // 200, say 153. x is 80 + 153 + 20 = 253, and the integer division below rounds it down to
    // 250, a multiple of 5.
    int64_t x = base + R(5 * a, 10 * a) + 20;
    int64_t amount = x / 5 * 5;
    self->AddMoney(amount);
    // The same sum leaves the relative, so money moves and is not created. The check for more than
    // 10000 above keeps this well covered at ordinary ages.
    selDateInfo->AddMoney(-amount);
    GameContext::Toast(LgManager::GetKeyValue(344, CommonData::MoneySplit(amount)), false);
    UpdateInfo();
    kit::CountTask(task_yaoqian);
    return 0;
}

int GuanXIUI::GiveMoney() {
    PeopleInfo* self = GameContext::Player();
    if (!self) return 0;
    const int64_t savings = self->Deposit();
    // Refuses while the player has 5000 or less, before anything is drawn or moved.
    if (savings <= 5000) {
        GameContext::Toast(LgManager::GetLgById(39), true);
        return 1;
    }
    // Negative affection counts as 0, so it cannot push the gift down.
    int64_t b = std::max<int64_t>(0, kit::CofToPlayer(selDateInfo));
    int a = selDateInfo->Age() + 1;
    int64_t big = std::min<int64_t>(100000000, savings / 100000);
    int r = R(8 * a, 20 * a);
    // Rich players give by wealth: savings of 234000000 make big 2340, rounded down to 2000; this
    // starts at savings of 100100000. Others give by affection and age: affection 90, a relative
    // aged 9 (a = 10) and a draw of 133 make 30 + 133 + 80 = 243, rounded down to 240.
    int64_t amount = big >= 1001 ? big / 500 * 500 : (b / 3 + r + 80) / 10 * 10;
    // never more than the player has
    amount = std::min(amount, savings);
    self->AddMoney(-amount);
    selDateInfo->AddMoney(amount);
    int v = R(2, 8);
    kit::AddCofToPlayer(selDateInfo, v);
    GameContext::Toast(LgManager::GetKeyValue(343, CommonData::MoneySplit(amount)) + " " + LgManager::HaoGanDuStr(v),
                       false);
    UpdateInfo();
    kit::CountTask(task_geiqian);
    return 0;
}

int GuanXIUI::SendToSchool() {
    // The refusals are checked in turn, age first, so just one message appears; the first two
    // leave the menu up.
    if (selDateInfo->Age() < SchoolManager::GotoSchoolAge()) {
        GameContext::Toast(eng::Format(LgManager::GetLgById(61), SchoolManager::GotoSchoolAge()), true);
        return 1;
    }
    if (XiaoHeiWuInfo* x = selDateInfo->GetXiaoHeiWuInfo(); x && x->EnterCount > 0) {
        GameContext::Toast(eng::Format(LgManager::GetLgById(219), selDateInfo->GetName()), true);
        return 1;
    }
    if (selDateInfo->IsFinishLearn) {
        // This box takes the menu's place, so the 1 returned below keeps it; 0 would close the
        // message at once.
        ShowResultBox("", eng::Format(LgManager::GetLgById(356), selDateInfo->GetName()));
        return 1;
    }
    if (auto* s = ScreenOf<SchoolSelUI>(ScreenId_SchoolSelUI)) {
        s->Show(selDateInfo);
        // The row shows the school, so the list is redrawn when the selection screen closes. The
        // study, work and blind date screens get a close handler for the same refresh.
        s->onCloseEvent = [this](int t) { GotoSchoolCallback(t); };
    }
    return 0;
}

int GuanXIUI::UrgeToStudy() {
    if (auto* s = ScreenOf<SchoolUI>(ScreenId_SchoolUI)) {
        s->Show(selDateInfo);
        s->onCloseEvent = [this](int t) { GotoSchoolCallback(t); };
    }
    return 0;
}

int GuanXIUI::LootWorkEvent() {
    if (auto* s = ScreenOf<WorkBoxUI>(ScreenId_WorkBoxUI)) {
        s->Show(selDateInfo);
        s->onCloseEvent = [this](int t) { HelpWorkCallBack(t); };
    }
    return 0;
}

int GuanXIUI::BlindDate() {
    if (auto* s = ScreenOf<XiangQinJiaoUI>(ScreenId_XiangQinJiaoUI)) {
        s->Show(selDateInfo);
        s->onCloseEvent = [this](int t) { GotoSchoolCallback(t); };
    }
    return 0;
}

// Shared by the school and blind date screens; the answer is ignored because any way of closing
// may have changed the person.
void GuanXIUI::GotoSchoolCallback(int) { UpdateInfo(); }

void GuanXIUI::HelpWorkCallBack(int) { UpdateInfo(); }

int GuanXIUI::BoxClick(int) {
    UpdateInfo();
    return 0;
}

void GuanXIUI::ShowResultBox(const std::string& title, const std::string& des, int btnText) {
    kit::ShowBox(title, des, {btnText}, [this](int t) { return BoxClick(t); });
}

// ---- nannies ----

int GuanXIUI::BaoMuEvent() {
    PeopleInfo* child = selDateInfo;
    PopBoxInfo info;
    // Hiring and dismissing share this event. The person's present state picks the box, so it fits
    // even if the menu entry named the other one.
    if (child->BaoMuType == BaoMuType_null) {
        info.des = eng::Format(LgManager::GetLgById(312), child->GetName());
        for (int t = 0; t < 4; ++t) {
            // Buttons 0 to 3 stand for the BaoMuType values 1 to 4; GuYongBaoMuBoxCallBack adds
            // the same 1, so both must change together.
            BaoMuTempInfo row = DataEnum::GetBaoMuTempInfo(static_cast<BaoMuType>(t + 1));
            info.btnTitle[static_cast<size_t>(t)] =
                eng::Format("{0}({1}:{2})", row.name, LgManager::GetLgById(22), CommonData::MoneySplit(row.moneycost));
        }
        info.btnTitle[4] = LgManager::GetLgById(28);
        info.onClickEvent = [this](int t) { return GuYongBaoMuBoxCallBack(t); };
    } else {
        info.des = eng::Format(LgManager::GetLgById(313), child->GetName(),
                               DataEnum::GetBaoMuTempInfo(child->BaoMuType).name);
        info.btnTitle[0] = LgManager::GetLgById(27);
        info.btnTitle[1] = LgManager::GetLgById(28);
        info.onClickEvent = [this](int t) { return KaiChuBaoMuBoxCallBack(t); };
    }
    kit::ShowBox(info);
    // The new box has replaced the menu; 0 would close it before the player could answer.
    return 1;
}

int GuanXIUI::GuYongBaoMuBoxCallBack(int type) {
    // Button 4 is the way out and falls outside the four nannies, so it ends here with nothing
    // changed.
    if (type < 0 || type >= 4 || !selDateInfo) return 0;
    selDateInfo->BaoMuType = static_cast<BaoMuType>(type + 1);
    selDateInfo->WatchQuietDays();
    UpdateInfo();
    GameContext::Toast(LgManager::GetLgById(315), false);
    BaoMuTempInfo row = DataEnum::GetBaoMuTempInfo(selDateInfo->BaoMuType);
    kit::Record(eng::Format(LgManager::GetLgById(316), selDateInfo->GetName(), row.name,
                            CommonData::MoneySplit(row.moneycost)));
    return 0;
}

int GuanXIUI::KaiChuBaoMuBoxCallBack(int type) {
    if (type != 0 || !selDateInfo) return 0;
    // Written before the type is cleared, because the nanny's name is looked up from it.
    kit::Record(eng::Format(LgManager::GetLgById(317), selDateInfo->GetName(),
                            DataEnum::GetBaoMuTempInfo(selDateInfo->BaoMuType).name));
    selDateInfo->BaoMuType = BaoMuType_null;
    UpdateInfo();
    return 0;
}

// ---- talents ----

void GuanXIUI::OpenTalentBox(PeopleInfo* relative, int index) {
    // Fetched again, as the click brings just the badge's position; it fits because the row was
    // drawn from the same GetTianFuList order.
    std::vector<TianFuInfo*> talents;
    relative->GetTianFuList(talents);
    if (index < 0 || index >= static_cast<int>(talents.size())) return;
    TianFuInfo* tf = talents[static_cast<size_t>(index)];
    // A talent at its top level gets a toast and no box, and curtianfuinfo keeps its earlier
    // value.
    if (tf->GetTianFuLvl() >= TianFuManager::GetTianFuMaxLvl()) {
        GameContext::Toast(LgManager::GetLgById(280), true);
        return;
    }
    // Kept for the box and the ad callback, which are not told which talent is meant.
    curtianfuinfo = tf;
    PeopleInfo* self = GameContext::Player();
    std::string des = self && relative->PeoPleID == self->PeoPleID
                          ? eng::Format(LgManager::GetLgById(279), tf->GetName())
                          : eng::Format(LgManager::GetLgById(278), relative->GetName(), tf->GetName());
    // Button 0 plays an ad for one UpLvl, button 1 just closes, button 2 goes straight to
    // UpMaxLvl.
    kit::ShowBox("", des, {27, 28, 299}, [this](int t) { return AddTianFuBoxCLick(t); });
}

int GuanXIUI::AddTianFuBoxCLick(int type) {
    if (type == 0) {
        PalyAdsInfo info;
        info.asdState = AdsState_loadOk;
        info.palyAdsCallBack = [this](PalyAdsInfo result) { PlayAdsCallBack_AddTianfu(result); };
        if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
        // The box stays until the video played (the ad's answer may have come already).
        return 1;
    }
    if (type == 2) TianfuUpLvl(2);
    return 0;
}

void GuanXIUI::PlayAdsCallBack_AddTianfu(PalyAdsInfo info) {
    // Any other ad result changes nothing, and the box stays open for another try.
    if (info.asdState == AdsState_playOk) TianfuUpLvl(0);
}

void GuanXIUI::TianfuUpLvl(int type) {
    // The ad may end after ForgetGame has cleared the talent; then there is nothing to raise.
    if (!curtianfuinfo) return;
    if (type == 2)
        curtianfuinfo->UpMaxLvl();
    else
        curtianfuinfo->UpLvl();
    // The ad path left the box open by returning 1, so it has to be closed here.
    kit::HideBox();
    GameContext::Toast(LgManager::GetLgById(281), false);
    UpdateInfo();
}
