/*
 * Shows the player's detention term and a list of activities, and runs the escape attempt. A click
 * on the escape row opens the puzzle, whose answer comes back to GameEndCallback; that shows a
 * result box, and the box's button either frees the player and closes the screen or refreshes the
 * dates. The list widget works on raw pointers to records owned by activities_, so the two must be
 * replaced together.
 */
#include "events/XiaoHeiWuUI.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "events/EventHelpers.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/XiaoHeiWuManager.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/PeopleInfo.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

XiaoHeiWuUI::XiaoHeiWuUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    timetext = Part<eng::Text>("panel/timetext");
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

void XiaoHeiWuUI::Init() {
    dateScroList->InitInfo();
    // These delegates must be in place before UpdateInfo first fills the list.
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    Hide();
}

void XiaoHeiWuUI::Show() {
    Open();
    UpdateInfo();
    ShowFlyBar(true);
}

// With a term from day 100 to day 400 and today 150, the second line shows 50/300 followed by text
// 134.
std::string XiaoHeiWuUI::TimeText(int endDay, int beginDay, int today) {
    std::string release = LgManager::GetKeyValue(132, LgManager::GetGameDayStr(endDay));
    std::string served = LgManager::GetKeyValue(
        133, eng::Format("{0}/{1}{2}", today - beginDay, endDay - beginDay, LgManager::GetLgById(134)));
    return eng::Format("{0}\n{1}", release, served);
}

void XiaoHeiWuUI::UpdateInfo() {
    targetpeo = GameContext::Player();
    // With no player the old time text stays, while the list is still rebuilt.
    if (targetpeo) {
        const XiaoHeiWuInfo* x = targetpeo->GetXiaoHeiWuInfo();
        timetext->SetText(TimeText(x->EndDay, x->BeginDay, GameContext::Today()));
    }
    // The new records are built beside the old ones, because the list still points at the old ones
    // until UpdateShow has run.
    std::vector<std::unique_ptr<CellDataInfo>> fresh;
    XiaoHeiWuManager::GetActivityList(fresh);
    std::vector<CellDataInfo*> shown;
    for (auto& a : fresh) shown.push_back(a.get());
    dateScroList->UpdateShow(shown, true);
    // The rows now show the new records; the old ones can go.
    activities_ = std::move(fresh);
    // The selection may point at a record that was just destroyed, so it must not survive the
    // refresh.
    selDateInfo = nullptr;
}

void XiaoHeiWuUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* a = dynamic_cast<XiaoheiwuActivityInfo*>(dataInfo);
    if (!cell || !a) return;
    cell->SetPartText("name", a->GetName());
    cell->SetPartText("tili", LgManager::GetKeyValue(47, a->GetTiLi()));
    cell->SetPartText("des", a->GetDes());
}

void XiaoHeiWuUI::DateCellClick(CellDataInfo* dateInfo, int) {
    selDateInfo = dateInfo;
    auto* a = dynamic_cast<XiaoheiwuActivityInfo*>(dateInfo);
    // Other activities can be selected but start nothing.
    if (!a || a->ActivityId != XiaoHeiWuActivityType::type_taopao) return;
    // Only a detained player can run away.
    if (!targetpeo || !targetpeo->IsEnterXiaoHeiWu()) return;
    auto* game = GameManager::Instance ? GameManager::Instance->GetScreen<TaoTuoGame>(ScreenId_TaoTuoGame) : nullptr;
    if (!game) return;
    game->Show();
    game->gameEndCallback = [this](bool issucess) { GameEndCallback(issucess); };
}

void XiaoHeiWuUI::GameEndCallback(bool issucess) {
    PeopleInfo* p = GameContext::Player();
    // The puzzle answers some time after the click, so the player and the detention are checked
    // again before anything changes.
    if (!p || !p->IsEnterXiaoHeiWu()) return;
    PopBoxInfo box("");
    box.btnTitle[0] = LgManager::GetLgById(27);
    if (issucess) {
        box.des = LgManager::GetEventLgById(145);
        box.onClickEvent = [this](int t) { return TaoPao_SucessBoxCLick(t); };
    } else {
        int adddays = eng::Random::Range(300, 600);
        // The longer term is applied before the box appears; its button only redraws the dates.
        p->AddXiaoheiWuDay(adddays);
        // Draws 0 to 49 give text 143 and 50 to 99 give 144, an even chance; both are formatted
        // with the added days.
        int id = eng::Random::Range(0, 100) < 50 ? 143 : 144;
        box.des = eng::Format(LgManager::GetEventLgById(id), adddays);
        box.onClickEvent = [this](int t) { return CellBoxClick(t); };
    }
    EventHelpers::Record(box.des);
    if (PopBoxUI* ui = GameContext::Box()) ui->Show(box);
}

int XiaoHeiWuUI::TaoPao_SucessBoxCLick(int) {
    PeopleInfo* p = GameContext::Player();
    // The win takes effect here, when its box is confirmed, and not in GameEndCallback. The
    // repeated check skips the escape if the detention has ended meanwhile.
    if (p && p->IsEnterXiaoHeiWu()) p->TaoPaoXiaoHeiWu();
    RedrawMain();
    Hide();
    return 0;
}

int XiaoHeiWuUI::CellBoxClick(int) {
    // Rereads the record so that the lengthened term shows behind the closed box.
    UpdateInfo();
    return 0;
}

void XiaoHeiWuUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
}

void XiaoHeiWuUI::ForgetGame() {
    // Both pointers refer to objects of the game being dropped, so they are cleared before the
    // screen is hidden.
    selDateInfo = nullptr;
    targetpeo = nullptr;
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
