/*
 * Shows the market and the owned houses on two tabs and carries out purchases, gifts and sales.
 * UpdateInfo binds the rows of the current tab and notes the registry's edition; DateCellClick
 * checks a clicked row against both before it opens a question box. The box's answer reaches
 * Market_BoxClick or Sell_BoxClick, which work on selDateInfo and targetpeo as the click left
 * them. Houses are owned by HouseManager, and the screen holds plain pointers to them, so they
 * must be checked or dropped whenever the registry changes.
 */
#include "economy/HouseListUI.h"

#include <algorithm>

#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "economy/HouseInfo.h"
#include "economy/HouseManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/ChengHuUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

namespace {
// Null while there is no game data, which the callers check for.
HouseManager* Houses() {
    GameDataManager* d = GameContext::Data();
    return d ? d->houseM.get() : nullptr;
}

std::string Money(int64_t v) { return CommonData::MoneySplit(v); }

// A box without a title answered by cb.
void Ask(const std::string& des, bool withCancel, PopBoxDelegate cb) {
    PopBoxInfo info;
    info.des = des;
    info.btnTitle[0] = LgManager::GetLgById(27);
    if (withCancel) info.btnTitle[1] = LgManager::GetLgById(28);
    info.onClickEvent = std::move(cb);
    kit::ShowBox(info);
}
}  // namespace

HouseListUI::HouseListUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    numtext = Part<eng::Text>("numtext");
    marketNode = Part("marketnode");
    marketdateScroList = Part<ScroViewList>("marketnode/list");
    nosellhouse = Part("marketnode/nosellhouse");
    myhousenode = Part("myhousenode");
    owndateScroList = Part<ScroViewList>("myhousenode/list");
    nobuyhouse = Part("myhousenode/nobuyhouse");
    housedestext = Part<eng::Text>("housedestext");
    for (int i = 0; i < HouseNodeType_count; ++i) {
        functogarr[static_cast<size_t>(i)] = Part<eng::Toggle>("funcnode/Panel_" + std::to_string(i) + "/Toggle");
        // Reacts just to a toggle switched on for a tab other than the current one.
        // SetHouseTypeFun sets curindex before it selects the toggle, so selecting a tab from code
        // does not come back here as a click.
        functogarr[static_cast<size_t>(i)]->onValueChanged = [this, i](bool on) {
            if (on && i != curindex) FuncNodeClick(i);
        };
    }
    OnClick("backbtn", [this] { BackClick(); });
}

void HouseListUI::Init() {
    for (eng::Toggle* t : functogarr)
        if (t) t->SetIsOn(false, false);
    for (ScroViewList* list : {marketdateScroList, owndateScroList}) {
        if (!list) continue;
        list->InitInfo();
        list->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
        list->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
        // Houses go at the year end and when sold: the rows then show the market as it stands.
        list->onRecordsGone = [this] { UpdateInfo(); };
    }
    ScreenBase::Init();
}

// curindex outlives Hide, so the screen reopens on the tab last used.
void HouseListUI::Show() {
    SetHouseTypeFun(curindex);
    Open();
    UpdateInfo();
}

// The person is set first because UpdateInfo, called by Show, puts the player in place of a null
// target.
void HouseListUI::Show(PeopleInfo* peo) {
    targetpeo = peo;
    Show();
}

// Dropping the target makes the next plain Show serve the player again, not the person last given
// a house.
void HouseListUI::Hide() {
    ScreenBase::Hide();
    targetpeo = nullptr;
}

void HouseListUI::BackClick() {
    PlayBackSound();
    Hide();
    RedrawMain();
}

void HouseListUI::FuncNodeClick(int index) {
    kit::Sound(SoundType_btn);
    if (index < 0 || index >= HouseNodeType_count) return;
    SetHouseTypeFun(static_cast<HouseNodeType>(index));
    UpdateInfo();
}

// curindex must change before SelectTab, as the toggle handlers compare against it.
void HouseListUI::SetHouseTypeFun(HouseNodeType type) {
    curindex = type;
    kit::SelectTab(functogarr.data(), HouseNodeType_count, curindex);
}

bool HouseListUI::BuyerIsPlayer() const { return !targetpeo || targetpeo == GameContext::Player(); }

std::string HouseListUI::BuyerName() const {
    if (!targetpeo) return {};
    return eng::Format("{0} {1}",
                       ChengHuUI::GetChengHu(targetpeo->TempChengHu, targetpeo->TempSex, targetpeo->TempIsBig),
                       targetpeo->GetName());
}

void HouseListUI::UpdateInfo() {
    if (!targetpeo) targetpeo = GameContext::Player();
    const bool market = curindex == HouseNodeType_market;
    marketNode->SetActive(market);
    myhousenode->SetActive(!market);
    std::vector<CellDataInfo*> list;
    // Read together with the rows, so a later difference in edition means that houses have left
    // the registry since this binding.
    if (HouseManager* hm = Houses()) shownEdition_ = hm->Edition();
    if (market) {
        if (HouseManager* hm = Houses()) hm->GetSellHouseList(list);
        marketdateScroList->UpdateShow(list, false);
        numtext->SetText(LgManager::GetKeyValue(183, static_cast<int>(list.size())));
        housedestext->SetText(LgManager::GetLgById(187));
        nosellhouse->SetActive(list.empty());
    } else {
        if (targetpeo) targetpeo->GetHouseList(list);
        owndateScroList->UpdateShow(list, false);
        numtext->SetText(LgManager::GetKeyValue(186, static_cast<int>(list.size())));
        nobuyhouse->SetActive(list.empty());
        housedestext->SetText(LgManager::GetLgById(188));
    }
}

// Bought at 1000000, a house worth 1100000 today shows +10.00% in red, and one worth 950000 shows
// -5.00% in green, the minus coming from the number itself. An unchanged price counts as red
// +0.00%, and so does a purchase price of 0, which would otherwise be divided by.
std::string HouseListUI::ChangeText(int64_t today, int64_t bought) {
    float p = bought != 0 ? (static_cast<float>(today) - static_cast<float>(bought)) * 100.0f / static_cast<float>(bought)
                          : 0.0f;
    std::string v = eng::Format("{0:F2}", p);
    if (today < bought) return "(<color=green>" + v + "%</color>)";
    return "(<color=red>+" + v + "%</color>)";
}

// A market row shows today's price alone; an owned row has three lines: the year of purchase, the
// price paid, and today's price with its change.
void HouseListUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<HouseInfo*>(dataInfo);
    if (!cell || !info) return;
    cell->SetPartText("name", info->GetName());
    cell->SetPartText("des", LgManager::GetKeyValue(184, info->GetDes()));
    const int64_t today = info->GetPrice();
    if (curindex == HouseNodeType_market) {
        cell->SetPartText("price", LgManager::GetKeyValue(185, Money(today)));
    } else {
        const int year = CommonData::GetTimeInfo(info->BuyTime).year;
        cell->SetPartText("price", LgManager::GetKeyValue(194, std::to_string(year) + LgManager::GetLgById(101)) + "\n" +
                          LgManager::GetKeyValue(193, Money(info->BuyPrice)) + "\n" +
                          LgManager::GetKeyValue(185, Money(today)) + ChangeText(today, info->BuyPrice));
    }
}

void HouseListUI::DateCellClick(CellDataInfo* dateInfo, int) {
    // A row may still show a house that has gone since the list was bound
    // (sold, or left unsold at a year end, or of a game opened since): such a
    // row only redraws the list.
    HouseManager* houses = Houses();
    std::vector<CellDataInfo*> listed;
    if (curindex == HouseNodeType_market) {
        if (HouseManager* hm = Houses()) hm->GetSellHouseList(listed);
    } else if (targetpeo) {
        targetpeo->GetHouseList(listed);
    }
    // Until this check passes, dateInfo is compared as an address and not read, since its house
    // may be destroyed. Both tests are needed: the edition catches a new house at a reused
    // address, and the search catches a house bought since, because RemoveSellHouse leaves the
    // edition as it was.
    if (!houses || houses->Edition() != shownEdition_ ||
        std::find(listed.begin(), listed.end(), dateInfo) == listed.end()) {
        selDateInfo = nullptr;
        UpdateInfo();
        return;
    }
    auto* info = dynamic_cast<HouseInfo*>(dateInfo);
    selDateInfo = info;
    GameManager* gm = GameManager::Instance;
    if (!info || !gm || !gm->IsCanClick(true)) return;
    const int64_t today = info->GetPrice();
    if (curindex == HouseNodeType_self) {
        // Only the player's own houses are sold here.
        if (!BuyerIsPlayer()) return;
        // The last figure is the gain over the price paid and is negative for a house that lost
        // value.
        Ask(eng::Format(LgManager::GetLgById(195), info->GetName(), Money(today), Money(today - info->BuyPrice)), true,
            [this](int t) { return Sell_BoxClick(t); });
        return;
    }
    std::string des = BuyerIsPlayer()
                          ? eng::Format(LgManager::GetLgById(189), info->GetName(), Money(today))
                          : eng::Format(LgManager::GetLgById(190), info->GetName(), BuyerName(), Money(today));
    Ask(des, true, [this](int t) { return Market_BoxClick(t); });
}

// Answer 0 is the confirming button. The player pays even when targetpeo, who receives the house,
// is someone else.
int HouseListUI::Market_BoxClick(int type) {
    if (type != 0) return 0;
    GameManager* gm = GameManager::Instance;
    HouseManager* hm = Houses();
    PeopleInfo* self = GameContext::Player();
    HouseInfo* info = selDateInfo;
    if (!gm || !hm || !self || !info) return 0;
    if (!targetpeo) targetpeo = self;
    const int64_t price = info->GetPrice();
    // The charge comes before any change, so a refused payment leaves the house on sale and the
    // buyer untouched.
    if (gm->CostMoneyAndTili(price, 0, true) != 0) return 1;

    std::string des;
    if (BuyerIsPlayer()) {
        des = eng::Format(LgManager::GetLgById(191), info->GetName());
    } else {
        // A gift also changes the receiver. Range leaves out its upper bound, so the attribute
        // gains 5 to 14 and the AddCof value, stored under the player's id, 50 to 89; the same two
        // numbers appear in the message.
        PeoAttrInfo mood(PeoAttr_xq, eng::Random::Range(5, 15));
        targetpeo->AddPeoAttr(mood);
        int cof = eng::Random::Range(50, 90);
        targetpeo->AddCof(self->PeoPleID, cof);
        des = eng::Format(LgManager::GetLgById(192), BuyerName(), info->GetName(),
                          eng::Format("{0}  {1}", DataEnum::PeoAttrChange(mood), LgManager::HaoGanDuStr(cof)));
    }
    GameDataManager* data = GameContext::Data();
    info->BuyTime = data ? data->Day : 0;
    // The amount charged above is what gets recorded, and ChangeText later measures the house's
    // change against it.
    info->BuyPrice = price;
    targetpeo->AddHouse(info->HouseId);
    // Takes the house off the market but keeps it in the registry, where the new owner's id still
    // has to find it.
    hm->RemoveSellHouse(info->HouseId);
    Ask(des, false, [this](int t) { return CommonBoxClick(t); });
    return 1;
}

// Pays today's price to the owner, then takes the house from the owner and from the registry.
int HouseListUI::Sell_BoxClick(int type) {
    if (type != 0) return 0;
    HouseManager* hm = Houses();
    PeopleInfo* self = GameContext::Player();
    HouseInfo* info = selDateInfo;
    if (!hm || !self || !info) return 0;
    PeopleInfo* seller = targetpeo ? targetpeo : self;
    // Price and id are copied now because RemoveHouse destroys the house that info points to, and
    // the toast still needs the price.
    const int64_t price = info->GetPrice();
    const int id = info->HouseId;
    seller->AddMoney(price);
    seller->DelHouse(id);
    // Cleared before the house is destroyed, so the selection does not dangle.
    selDateInfo = nullptr;
    hm->RemoveHouse(id);
    GameContext::Toast(eng::Format(LgManager::GetLgById(296), Money(price)), false);
    UpdateInfo();
    return 0;
}

// Redraws after a purchase whichever way the message is answered; until then the bought house may
// still have its market row.
int HouseListUI::CommonBoxClick(int) {
    UpdateInfo();
    return 0;
}

// The person, the selection and the rows point into the game being dropped, so they go before the
// screen is hidden.
void HouseListUI::ForgetGame() {
    targetpeo = nullptr;
    selDateInfo = nullptr;
    ForgetRows(marketdateScroList);
    ForgetRows(owndateScroList);
    if (IsShowIng()) Hide();
}
