/*
 * Sells improvement courses for one person, by default the player, and applies what the
 * attendances bring. A tap on a row opens a question offering one attendance, ten, or none;
 * XunWenBoxClick then charges, rolls, changes the person and shows the result, whose button
 * redraws the screen. The question's handler reads targetPeo and selDateInfo only when a button is
 * pressed, so both must stay valid while it is open. rows_ owns the list's rows and is replaced on
 * each redraw.
 */
#include "economy/TiShengUI.h"

#include <string>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/TiShengInfo.h"
#include "economy/TiShengManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "people/ChengHuUI.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "ui/PeoAttrNode.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

namespace {
// A chance as the screen writes it: percent with two decimals.
std::string Percent(float rate) { return eng::Format("{0:F2}", rate * 100.0f); }
}  // namespace

TiShengUI::TiShengUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    targetnametext = Part<eng::Text>("head/targetnametext");
    chenghutext = Part<eng::Text>("head/chenghutext");
    deposittext = Part<eng::Text>("head/deposittext");
    peoAttNode = Part<PeoAttrNode>("attrpanel/peoAttNode");
    dateScroList = Part<ScroViewList>("list");
    RowPart<eng::Text>("list", "name");
    RowPart<eng::Text>("list", "des");
    RowPart<eng::Text>("list", "cost");
    OnClick("backbtn", [this] { BackClick(); });
}

TiShengUI::~TiShengUI() = default;

void TiShengUI::Init() {
    peoAttNode->Init();
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void TiShengUI::Show(PeopleInfo* peo) {
    // Set before Show, whose redraw reads it; null falls back to the player.
    targetPeo = peo;
    Show();
}

void TiShengUI::Show() {
    // Drops the handler of an earlier opening, so a caller that wants to hear of the close must
    // set onCloseEvent after Show, not before.
    onCloseEvent = nullptr;
    Open();
    UpdateInfo();
}

void TiShengUI::BackClick() {
    // Forgotten here so that a later Show without a person starts from the player again.
    targetPeo = nullptr;
    PlayBackSound();
    Hide();
    if (onCloseEvent) {
        // Runs a copy because the handler may open this screen again, and Show clears
        // onCloseEvent; that would destroy the function while it runs.
        CommonClickDelegate cb = onCloseEvent;
        cb(0);
    }
}

void TiShengUI::UpdateInfo() {
    if (!targetPeo) targetPeo = GameContext::Player();
    PeopleInfo* p = targetPeo;
    PeopleInfo* self = GameContext::Player();
    if (p) {
        peoAttNode->UpdatePeoAttr(p);
        if (p == self) p->TempChengHu = type_self;
        targetnametext->SetText(p->GetName());
        chenghutext->SetText(GuanXIUI::GetPeoChengHustr(p));
    }
    // These are the player's savings even when someone else attends, and 0 without a player.
    deposittext->SetText(LgManager::GetKeyValue(13, CommonData::MoneySplit(self ? self->Deposit() : 0)));
    // The new rows stay in this local until the list has switched to them. selDateInfo points into
    // the old set, so it is cleared before the move destroys that set.
    std::vector<std::unique_ptr<CellDataInfo>> fresh;
    TiShengManager::GetTiShengList(fresh);
    std::vector<CellDataInfo*> shown;
    for (auto& r : fresh) shown.push_back(r.get());
    dateScroList->UpdateShow(shown, false);
    // The rows the list held go only after it shows the new ones.
    selDateInfo = nullptr;
    rows_ = std::move(fresh);
}

void TiShengUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<TiShengInfo*>(dataInfo);
    if (!cell || !info) return;
    // These zeros are what the row shows when there is no person, since GetTiShengData then writes
    // nothing.
    int64_t cost = 0;
    float rate = 0;
    info->GetTiShengData(targetPeo, cost, rate);
    cell->SetPartText("name", info->GetName());
    cell->SetPartText("des", info->GetDes());
    cell->SetPartText("cost", LgManager::GetKeyValue(302, CommonData::MoneySplit(cost)) + "\n" +
                                  LgManager::GetKeyValue(303, Percent(rate) + "%"));
}

void TiShengUI::DateCellClick(CellDataInfo* dateInfo, int) {
    auto* info = dynamic_cast<TiShengInfo*>(dateInfo);
    // Remembered before the checks because the question's handler has no other way to know the
    // course. A row of another type clears the selection.
    selDateInfo = info;
    GameManager* gm = GameManager::Instance;
    if (!info || !gm || !gm->IsCanClick(true)) return;
    PeopleInfo* p = targetPeo ? targetPeo : GameContext::Player();
    if (!p) return;
    int64_t cost = 0;
    float rate = 0;
    info->GetTiShengData(p, cost, rate);
    std::string who = p == GameContext::Player() ? ChengHuUI::GetChengHu(type_self, p->Sex, false) : p->GetName();
    PopBoxInfo box("");
    // The question names the chance of a single attendance, also for the button that buys ten.
    box.des = eng::Format(LgManager::GetLgById(304), who, info->GetName(), Percent(rate));
    box.btnTitle[0] = eng::Format("{0}({1})", LgManager::GetLgById(305), CommonData::MoneySplit(cost));
    // Ten attendances cost ten times the price with no discount: 8000000 for a course of 800000.
    box.btnTitle[1] = eng::Format("{0}({1})", LgManager::GetLgById(306), CommonData::MoneySplit(cost * 10));
    box.btnTitle[2] = LgManager::GetLgById(28);
    box.onClickEvent = [this](int b) { return XunWenBoxClick(b); };
    kit::ShowBox(box);
}

// Button 0 buys one attendance, 1 buys ten and 2 declines. Price and chance are computed afresh
// from the person as they are now, not taken from the question's text.
int TiShengUI::XunWenBoxClick(int type) {
    if (type == 2) return 0;
    const int count = type == 1 ? 10 : 1;
    GameManager* gm = GameManager::Instance;
    PeopleInfo* self = GameContext::Player();
    PeopleInfo* p = targetPeo ? targetPeo : self;
    TiShengInfo* info = selDateInfo;
    if (!gm || !p || !self || !info) return 0;
    int64_t cost = 0;
    float rate = 0;
    info->GetTiShengData(p, cost, rate);
    // Short savings: the question stays up as it is (the check showed its toast).
    if (gm->CostMoneyAndTili(cost * count, 0, true) != 0) return 1;
    // The full price is already paid, so misses are not refunded. Every attendance rolls against
    // the same rate, as the person changes only after the loop: ten at 0.3 bring about three
    // successes.
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (eng::Random::Value() < rate) ++n;
    const std::string name = info->GetName();
    std::string text;
    if (n == 0) {
        text = p == self ? eng::Format(LgManager::GetLgById(307), name)
                         : eng::Format(LgManager::GetLgById(309), name, p->GetName());
    } else {
        std::string gain;
        TaskRewardType effect = info->RewardType();
        if (effect == TaskReward_life) {
            // Each success rolls its own days, so three might bring 120 + 150 + 180 = 450, added
            // to the expected day of death in one step.
            int days = 0;
            for (int i = 0; i < n; ++i) days += eng::Random::Range(100, 200);
            p->DateOfYuJiDead += days;
            gain = eng::Format(LgManager::GetLgById(311), days);
        } else {
            // Each success is worth one point, applied as a single change: four successes raise
            // the attribute by 4. The reward kind is one higher than its PeoAttr, hence effect -
            // 1.
            PeoAttrInfo change(static_cast<PeoAttr>(effect - 1), n);
            p->AddPeoAttr(change);
            gain = DataEnum::PeoAttrChange(change);
        }
        if (p == self) {
            text = eng::Format(LgManager::GetLgById(308), name);
        } else {
            // When someone else attends, both sides get their own roll of 1 to 5 toward the other.
            // This happens once per purchase, however many attendances succeeded, and not at all
            // when none did.
            p->AddCof(self->PeoPleID, eng::Random::Range(1, 5));
            self->AddCof(p->PeoPleID, eng::Random::Range(1, 5));
            text = eng::Format(LgManager::GetLgById(310), name, p->GetName());
        }
        text += eng::Format("\n( {0} )", gain);
    }
    kit::ShowBox("", text, {27}, [this](int b) { return ResultBoxClick(b); });
    return 1;
}

// The purchase changed the savings and perhaps the person, and with them the chances in the rows,
// so all of it is drawn again.
int TiShengUI::ResultBoxClick(int) {
    UpdateInfo();
    return 0;
}

void TiShengUI::ForgetGame() {
    selDateInfo = nullptr;
    targetPeo = nullptr;
    onCloseEvent = nullptr;
    // The list lets go of its rows before rows_ destroys them; the other way round it would hold
    // dangling pointers.
    ForgetRows(dateScroList);
    rows_.clear();
    if (IsShowIng()) Hide();
}
