/*
 * Drives the running year from a frame callback and saves the game on lifecycle notices. While
 * isBegin is set, Update loops through the days, settling each and moving on, until
 * GameEventUpdate reports a halt or the year ends; a halted year resumes from the same day on a
 * later frame. The isupdateday marks keep a resumed day from being settled twice, and stay set
 * until ResetUpdateRecord clears them.
 */
#include "core/TurnBased.h"

#include <string>

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

TurnBased::TurnBased() = default;

// Both callbacks capture this, so they must be gone before the object is. The "not registered"
// values differ: -1 for the lifecycle token, 0 for the frame token.
TurnBased::~TurnBased() {
    if (lifeToken_ >= 0) eng::Lifecycle::Unsubscribe(lifeToken_);
    if (frameToken_ != 0) eng::FrameLoop::Remove(frameToken_);
}

// May be called again: the token tests prevent a second registration, though a running year is
// stopped.
void TurnBased::Init() {
    isBegin = false;
    if (lifeToken_ < 0) lifeToken_ = eng::Lifecycle::Subscribe([this](eng::LifeEvent e) { OnLifeEvent(e); });
    if (frameToken_ == 0) frameToken_ = eng::FrameLoop::Add([this] { Update(); });
}

void TurnBased::ResetUpdateRecord() { isupdateday.fill(false); }

// The showing tests come first, so the day's events are not stepped while a box or one of the two
// screens is up.
bool TurnBased::GameEventUpdate() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return false;
    if (GameContext::BoxIsShowing()) return true;
    if (auto* s = gm->GetScreen<IShowingScreen>(ScreenId_KaoShiUI); s && s->IsShowIng()) return true;
    if (auto* s = gm->GetScreen<IShowingScreen>(ScreenId_ChengJiDanUI); s && s->IsShowIng()) return true;
    ::GameDataManager* data = GameManager::GameDataManager();
    return data->gameEventM->UpdateEvent(data->Day);
}

void TurnBased::Update() {
    if (!isBegin) return;
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    ::GameDataManager* data = GameManager::GameDataManager();
    eng::Stopwatch sw;
    if (GameEventUpdate()) {
        gm->UpdateInfo();
        return;
    }
    for (;;) {
        if (GameEventUpdate()) {
            gm->UpdateTime();
            return;
        }
        // Read afresh on each pass, because NextDay below has changed the day.
        TimeInfo t = data->GetTimeInfo();
        // A day outside the calendar has no mark: the year stops rather
        // than write outside the table.
        if (t.yearday < 1 || t.yearday >= static_cast<int>(isupdateday.size())) {
            eng::Log::Error("year runner: day " + std::to_string(data->Day) + " is outside the calendar");
            isBegin = false;
            return;
        }
        // Say day 45 is settled and then a box opens: the next frames return early, and once the
        // box closes this mark lets day 45 pass without a second settlement.
        if (!isupdateday[t.yearday]) {
            data->DailySettlement(t);
            isupdateday[t.yearday] = true;
        }
        if (GameEventUpdate()) {
            gm->UpdateTime();
            return;
        }
        if (t.yearday == CommonData::YearNum) {
            // The year end, with the day still on 30 December.
            gm->FinishYear();
            // Comes after FinishYear, which needs the old year's last day, and before the report,
            // so Age is read on the new year's first day.
            data->NextDay();
            if (PeopleInfo* self = data->familyM->SelfInfo) data->recordM->AddTimeReport(self->Age());
            gm->UpdateTime();
            if (auto* func = gm->GetScreen<IMainScreen>(ScreenId_FuncUI)) func->UpdateReport();
            isBegin = false;
            gm->SetUpdateGameTime(sw.ElapsedMilliseconds());
            gm->UpdateInfo();
            return;
        }
        data->NextDay();
        if (GameEventUpdate()) {
            gm->UpdateInfo();
            return;
        }
    }
}

void TurnBased::OnLifeEvent(eng::LifeEvent e) {
    GameManager* gm = GameManager::Instance;
    switch (e) {
    case eng::LifeEvent::Pause:
        eng::Log::Info("暂停");
        if (gm) gm->SaveGame();
        break;
    case eng::LifeEvent::Resume:
        eng::Log::Info("运行");
        break;
    case eng::LifeEvent::Quit:
        if (gm) {
            // The quit hook runs before the save, and the save goes ahead even if no loading
            // screen is found.
            if (auto* load = gm->GetScreen<ILoadScreen>(ScreenId_LoadUI)) load->EndFCM();
            gm->SaveGame();
        }
        eng::Log::Info("游戏退出了！！");
        break;
    }
}
