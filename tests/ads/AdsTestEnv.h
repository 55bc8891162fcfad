/*
 * Puts the process-wide settings, scheduler and SDK into a known state, builds the scene root and
 * the ad service on top, and takes it all down again at the end of the test. A test starts
 * requests through the service, moves time on with the driver, and reads the outcome from the
 * counters, the toast and a callback log. Because that state is shared by the whole process, only
 * one environment should be alive at a time.
 */
#pragma once
// A scene with the scene root, the stand-in ad SDK and the rewarded-ad
// service, on a private data folder and virtual time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/RewardAdsCellInfo.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"
#include "support/TestDriver.h"
#include "support/ScratchFolder.h"
#include "ui/LogUI.h"

class AdsTestEnv {
public:
    explicit AdsTestEnv(std::vector<std::string> unitIds = {"unit-a", "unit-b"},
                        eng::ads::RewardVideoSdk::Faults faults = {}) {
        eng::Files::SetDataFolder(folder_.Path());
        eng::Settings s = eng::Settings::Defaults();
        s.dataFolder = folder_.Path();
        s.adAppId = "app-test";
        s.adUnitIds = std::move(unitIds);
        s.adUserId = "user-test";
        // Has to happen before ads->Start(), which makes one unit for each id in these settings.
        eng::Settings::Set(s);
        eng::Log::SetQuiet(true);
        eng::Scheduler::Clear();
        eng::ads::RewardVideoSdk::Reset();
        eng::ads::RewardVideoSdk::SetFaults(faults);
        driver = std::make_unique<eng::TestDriver>();
        root = std::make_unique<GameManager>();
        // One daily task that counts watched videos.
        Tasks()->Reset();
        // The task list is reached through the scene root, so root must exist by now. TaskCount()
        // finds this task by its id.
        Tasks()->CreateTaskInfo(task_playads, TaskReward_money, 100, 10);
        ads = std::make_unique<AdsManager>();
        ads->Start();
    }
    ~AdsTestEnv() {
        // Explicit order: the service goes while the root it reports to still exists. Left to
        // member destruction, folder_, declared last, would go first.
        ads.reset();
        root.reset();
        driver.reset();
        eng::ads::RewardVideoSdk::Reset();
        eng::ads::RewardVideoSdk::SetFaults({});
        eng::Scheduler::Clear();
        eng::Clock::UseVirtual(false);
    }

    ChengJiuManager* Achievements() { return GameManager::GameDataManager()->chengjiuM.get(); }
    TaskManager* Tasks() { return Achievements()->taskM.get(); }
    int64_t AchievementCount() { return Achievements()->GetCurProcess(chengjiu_playads); }
    // Gives -1 when the task is missing, so a lost task can't pass for a count of 0.
    int64_t TaskCount() {
        for (auto& t : Tasks()->taskList)
            if (t->TaskId == task_playads) return t->curprocess.GetShowValue();
        return -1;
    }
    LogUI* Toast() { return GameManager::Instance->LogUI(); }
    // The cast is unchecked and relies on the service's units being RewardAdsCellInfo; at() throws
    // for an index out of range.
    RewardAdsCellInfo* Unit(size_t i) { return static_cast<RewardAdsCellInfo*>(ads->adsCellInfoList.at(i).get()); }

    // Loads videos on every unit and waits until they are cached.
    void LoadAll() {
        // With a load fault set, the wait ends just the same and the units stay not ready.
        ads->Ready();
        driver->Seconds(eng::ads::RewardVideoSdk::GetFaults().loadDelay + 0.2);
    }
    // Frames until the video's countdown is over (the reward is decided).
    void WatchToTheEnd() { driver->Seconds(eng::ads::RewardVideoSdk::GetFaults().videoSeconds + 0.3); }

    std::unique_ptr<eng::TestDriver> driver;
    std::unique_ptr<GameManager> root;
    std::unique_ptr<AdsManager> ads;

private:
    testsupport::ScratchFolder folder_{"adstest"};
};

// Records the finished requests handed to a callback.
struct CallbackLog {
    std::vector<PalyAdsInfo> calls;
    PalyAdsInfo Request() {
        PalyAdsInfo info;
        info.asdState = AdsState_loadOk;
        // The callback keeps this log's address, so the log must stay in place while a request can
        // still finish.
        info.palyAdsCallBack = [this](PalyAdsInfo r) { calls.push_back(r); };
        return info;
    }
};
