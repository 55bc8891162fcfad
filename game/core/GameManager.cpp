/*
 * Wires the scene root together: it builds the clock, year runner and data holder, keeps one
 * pointer per screen slot, and routes shared requests to whatever is plugged into a slot. Most
 * operations look their screen up at call time and do nothing when the slot is empty, so the game
 * logic also runs without a full UI. A year starts in ReadyNextYear, which saves before it marks
 * the turn runner as busy, and ends in FinishYear, which tells the main screen and then runs the
 * year-start hooks. Registration has to come before InitScreens, which skips empty slots.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "core/NetWorkTime.h"
#include "core/ScreenRegistry.h"
#include "core/ScreenTable.h"
#include "core/TurnBased.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "economy/HouseManager.h"
#include "economy/SheChiPinManager.h"
#include "economy/WorkManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/ScreenBase.h"

GameManager* GameManager::Instance = nullptr;

// previous_ takes the old Instance before the body overwrites it, so the destructor can put it
// back. Instance is set first, so code reached while the services are built already finds this
// object; a service's static accessor still gives null until that service exists.
GameManager::GameManager(const ScreenMetrics& screen) : previous_(Instance), screens_(ScreenId_count, nullptr) {
    Instance = this;
    HandleScreenInfo(screen);
    netWorkTime_ = std::make_unique<::NetWorkTime>();
    netWorkTime_->Init();
    turnBased_ = std::make_unique<::TurnBased>();
    turnBased_->Init();
    gameDataManager_ = std::make_unique<::GameDataManager>();
    gameDataManager_->Init();
    gameDataManager_->onRecordsReplaced = [this] { ForgetOldGameOnScreens(); };
    popBox_ = std::make_unique<::PopBoxUI>();
    log_ = std::make_unique<::LogUI>();
    popboxui = popBox_.get();
    logui = log_.get();
    screens_[ScreenId_PopBoxUI] = popboxui;
    screens_[ScreenId_LogUI] = logui;
}

GameManager::~GameManager() {
    // The screens go before the services they may call.
    ownedScreens_.clear();
    // The slots hold raw pointers, which would dangle once the owned screens are gone; with them
    // nulled, a late GetScreen gives null.
    std::fill(screens_.begin(), screens_.end(), nullptr);
    log_.reset();
    popBox_.reset();
    turnBased_.reset();
    gameDataManager_.reset();
    netWorkTime_.reset();
    // Restores the earlier instance only while this one is still current, so a newer instance is
    // not displaced.
    if (Instance == this) Instance = previous_;
}

::NetWorkTime* GameManager::NetWorkTime() { return Instance ? Instance->netWorkTime_.get() : nullptr; }
::TurnBased* GameManager::TurnBased() { return Instance ? Instance->turnBased_.get() : nullptr; }
::GameDataManager* GameManager::GameDataManager() {
    return Instance ? Instance->gameDataManager_.get() : nullptr;
}

// ---- screens ----

void GameManager::RegisterScreen(ScreenId id, IUIManager* screen) {
    if (id < 0 || id >= ScreenId_count) return;
    // A null screen empties the slot. For the message box and toast slots the typed shortcuts
    // follow, and become null when the new screen is of another type.
    screens_[id] = screen;
    if (id == ScreenId_PopBoxUI) popboxui = dynamic_cast<::PopBoxUI*>(screen);
    if (id == ScreenId_LogUI) logui = dynamic_cast<::LogUI*>(screen);
}

void GameManager::RegisterScreen(ScreenId id, std::unique_ptr<IUIManager> screen) {
    if (id < 0 || id >= ScreenId_count || !screen) return;
    // The slot is filled before the move, which leaves the local pointer empty. A screen later
    // replaced in its slot stays owned here until the scene root is destroyed.
    RegisterScreen(id, screen.get());
    ownedScreens_.push_back(std::move(screen));
}

void GameManager::ForgetOldGameOnScreens() {
    // The cast gives null for an empty slot as well as for a screen not built on ScreenBase, so
    // both are passed over.
    for (IUIManager* s : screens_)
        if (auto* screen = dynamic_cast<ScreenBase*>(s)) screen->ForgetGame();
}

IUIManager* GameManager::GetScreen(ScreenId id) const {
    if (id < 0 || id >= ScreenId_count) return nullptr;
    return screens_[id];
}

std::vector<ScreenId> GameManager::InitScreens() {
    std::vector<ScreenId> done;
    for (const ScreenRow& row : ScreenRows()) {
        IUIManager* s = screens_[row.id];
        if (!s) continue;
        (s->*row.startUp)();
        done.push_back(row.id);
    }
    return done;
}

void GameManager::Start() {
    if (IUIManager* load = GetScreen(ScreenId_LoadUI)) load->Show();
}

// ---- screen fitting ----

ScreenFit GameManager::ComputeScreenFit(const ScreenMetrics& screen) {
    ScreenFit fit;
    float w = static_cast<float>(screen.width > 0 ? screen.width : 1);
    float h = static_cast<float>(screen.height > 0 ? screen.height : 1);
    // Compares the height-to-width ratio with 16:9. 1080x1920 gives about 0 and fits the width;
    // 1536x2048 gives 1.333 - 1.778 = -0.444, so the match is 0.494. The 0.01 tolerance keeps
    // near-16:9 screens on width fitting, and very wide ones are capped at 1.
    float d = h / w - 1.7777778f;
    if (d >= -0.01f)
        fit.matchWidthOrHeight = 0;
    else
        fit.matchWidthOrHeight = std::min(1.0f, std::fabs(d) + 0.05f);
    fit.saferectMinX = 0;
    fit.saferectMinY = screen.safeYMin / h;
    fit.saferectMaxX = 1;
    fit.saferectMaxY = screen.safeYMax / h;
    return fit;
}

void GameManager::HandleScreenInfo(const ScreenMetrics& screen) { screenFit_ = ComputeScreenFit(screen); }

// ---- shared operations ----

void GameManager::RandomPlayerInfo() { gameDataManager_->NewGame(); }

void GameManager::BeginGame() {
    if (IUIManager* load = GetScreen(ScreenId_LoadUI)) load->Hide();
    if (IUIManager* func = GetScreen(ScreenId_FuncUI)) func->Show();
}

bool GameManager::IsCanClick(bool istips) {
    if (PeopleInfo::IsCanUse(gameDataManager_->familyM->SelfInfo)) return true;
    if (logui) logui->Show(LgManager::GetLgById(220), LogType_error);
    return false;
}

bool GameManager::SpendStamina(int costtili) {
    if (costtili == 0) return true;
    FamilyManager* fm = gameDataManager_->familyM.get();
    // The sign of the cost is ignored: 5 and -5 both take 5. With 4 left the call fails and takes
    // nothing; exactly 5 is enough.
    int cost = std::abs(costtili);
    if (fm->GetTili() < cost) return false;
    fm->AddTiLi(-cost);
    fm->LimitTiLi();
    return true;
}

bool GameManager::TiLiIsEngouth(int costtili, bool istips) {
    // A plugged-in stamina bar decides the answer. Without one this pays as well as tests, so
    // asking twice pays twice.
    if (auto* bar = GetScreen<IStaminaBar>(ScreenId_FlyUI)) return bar->TiLiIsEngouth(costtili, istips);
    return SpendStamina(costtili);
}

int GameManager::CostMoneyAndTili(int64_t money, int tili, bool istips) {
    FamilyManager* fm = gameDataManager_->familyM.get();
    // The deposit is tested before the stamina step because that step can already spend; the other
    // way round, a result of 1 could have cost stamina. Money is taken last, once both tests have
    // passed, and a zero or negative amount leaves the deposit alone.
    if (!fm->SelfDespotIsEnough(money, istips)) return 1;
    if (!TiLiIsEngouth(tili, true)) return 2;
    if (money > 0 && fm->SelfInfo) fm->SelfInfo->AddMoney(-money);
    return 0;
}

void GameManager::IsShowFlyUI(bool b) {
    IUIManager* fly = GetScreen(ScreenId_FlyUI);
    if (!fly) return;
    if (b)
        fly->Show();
    else
        fly->Hide();
}

void GameManager::UpdateInfo() {
    if (auto* func = GetScreen<IMainScreen>(ScreenId_FuncUI)) func->UpdateInfo();
}

void GameManager::UpdateTime() {
    if (auto* func = GetScreen<IMainScreen>(ScreenId_FuncUI)) func->UpdateTime();
}

// ---- year and saves ----

bool GameManager::ReadyNextYear() {
    if (turnBased_->isBegin) return false;
    // Must come before isBegin is set, since SaveGame refuses while a year is running. The result
    // is ignored: the year starts even when the save was skipped or failed.
    SaveGame();
    turnBased_->ResetUpdateRecord();
    turnBased_->isBegin = true;
    return true;
}

void GameManager::FinishYear() {
    if (auto* func = GetScreen<IMainScreen>(ScreenId_FuncUI)) func->FinishNextYear();
    YearBeginEvent();
}

void GameManager::YearBeginEvent() {
    gameDataManager_->familyM->YearBeginEvent();
    gameDataManager_->houseM->YearBeginEvent();
    gameDataManager_->workM->YearBeginEvent();
    gameDataManager_->shechipinm->YearBeginEvent();
    // Refreshed last, so the bar is updated after the four managers have run their hooks.
    if (auto* bar = GetScreen<IStaminaBar>(ScreenId_FlyUI)) bar->UpdateInfo();
}

bool GameManager::SaveGame() {
    ::GameDataManager* data = gameDataManager_.get();
    // These refusals also return false, but show no toast and leave saveFailureTold_ as it was;
    // only a real write attempt changes it.
    if (data->GetTimeInfo().yearday != 1) return false;
    if (turnBased_->isBegin) return false;
    if (!data->familyM->SelfInfo) return false;
    // A new life whose birth screen is still open has not run its year-start
    // hooks: it is saved only once the player has confirmed it.
    if (data->IsNewLifePending()) return false;
    eng::Stopwatch sw;
    bool ok = data->SaveAllData();
    // The duration is recorded for a failed write too.
    SetSaveFileTime(sw.ElapsedMilliseconds());
    // A save that could not be written is told once, with the first one
    // that fails; saves go on trying, and a save that works again re-arms it.
    if (ok) {
        saveFailureTold_ = false;
    } else if (!saveFailureTold_) {
        saveFailureTold_ = true;
        if (logui) logui->Show(LgManager::GetLgById(240), LogType_error);
    }
    return ok;
}

void GameManager::SetUpdateGameTime(int64_t ms) {
    updategametimetext = eng::Format("更新耗时: {0} ms ", ms);
    if (updateTimeNode_) updateTimeNode_->SetText(updategametimetext);
}

void GameManager::SetSaveFileTime(int64_t ms) {
    savefiletimetext = eng::Format("存档耗时: {0} ms ", ms);
    if (saveTimeNode_) saveTimeNode_->SetText(savefiletimetext);
}

void GameManager::BindTimingTexts(eng::Text* saveText, eng::Text* updateText) {
    saveTimeNode_ = saveText;
    updateTimeNode_ = updateText;
    // Texts stored before the nodes were bound appear at once. The nodes are not owned, so they
    // must outlive the binding; passing null unbinds one.
    if (saveTimeNode_) saveTimeNode_->SetText(savefiletimetext);
    if (updateTimeNode_) updateTimeNode_->SetText(updategametimetext);
}
