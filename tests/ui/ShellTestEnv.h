#pragma once
// The whole game on a test canvas: a private data folder, a date server on
// 127.0.0.1 that the network clock asks, the scene built by GameStart, and
// helpers to drive it (frames until something happens, the main road up to
// the main screen).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameStart.h"
#include "core/LoadUI.h"
#include "core/NewLifeUI.h"
#include "core/ScreenRegistry.h"
#include "core/TurnBased.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"
#include "engine/Format.h"
#include "support/TestDriver.h"
#include "people/FamilyManager.h"
#include "people/PeoPleListUI.h"
#include "ui/FuncUI.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScratchFolder.h"
#include "support/YearChores.h"

class PeopleInfo;

// Answers every request with a Date header of now (or with status 500 while
// told to fail), each on a thread of its own.
class ShellDateServer {
public:
    ShellDateServer() {
        server_.SetHandler([this](const testsupport::LoopbackHttpServer::Request&) {
            testsupport::LoopbackHttpServer::Reply r;
            if (failing_) {
                r.status = 500;
            } else {
                r.date = testsupport::LoopbackHttpServer::HttpDateNow();
                r.body = "ok";
            }
            return r;
        });
    }
    void SetFailing(bool f) { failing_ = f; }
    int Requests() const { return server_.Requests(); }
    std::string Url(const std::string& path) const { return server_.Url(path); }

private:
    std::atomic<bool> failing_{false};
    testsupport::LoopbackHttpServer server_;
};

class ShellTestEnv {
public:
    // unitIds empty: no ad unit, so every video request is granted at once.
    explicit ShellTestEnv(std::vector<std::string> unitIds = {}, bool failingDates = false, int screenW = 1080,
                          int screenH = 1920) {
        server.SetFailing(failingDates);
        eng::Files::SetDataFolder(folder_.Path());
        eng::Settings s = eng::Settings::Defaults();
        s.dataFolder = folder_.Path();
        s.qqGroup = "123456789";
        s.dateServers = {server.Url("/a"), server.Url("/b"), server.Url("/c"), server.Url("/d")};
        s.adAppId = "app-test";
        s.adUnitIds = std::move(unitIds);
        s.adUserId = "user-test";
        eng::Settings::Set(s);
        eng::Prefs::Reload();
        eng::Log::SetQuiet(true);
        eng::Scheduler::Clear();
        eng::ads::RewardVideoSdk::Reset();
        driver = std::make_unique<eng::TestDriver>(screenW, screenH);
        game = std::make_unique<GameStart>(driver->GetCanvas());
        game->Start();
    }
    ~ShellTestEnv() {
        game.reset();
        driver.reset();
        eng::ads::RewardVideoSdk::Reset();
        eng::ads::RewardVideoSdk::SetFaults({});
        eng::Scheduler::Clear();
        eng::Clock::UseVirtual(false);
    }

    GameManager& Root() { return game->Root(); }
    GameDataManager* Data() { return GameManager::GameDataManager(); }
    PeopleInfo* Player() { return Data()->familyM->SelfInfo; }
    LoadUI* Load() { return game->Load(); }
    AdsManager& Ads() { return game->Ads(); }
    NewLifeUI* Birth() { return game->NewLife(); }
    FuncUI* Func() { return game->Func(); }
    PopBoxUI* Box() { return Root().popboxui; }
    LogUI* Toast() { return Root().logui; }
    eng::TestDriver& T() { return *driver; }

    // Frames (with a short real pause each, for the date server's answers)
    // until pred holds; false when it did not within the real-time limit.
    bool FramesUntil(const std::function<bool()>& pred, double realSeconds = 5.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            driver->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // From the loading screen to a shown start button.
    bool WaitForStart() {
        return FramesUntil([this] { return Load()->loadsate != LoadState_ready; }) &&
               FramesUntil([this] { return Load()->IsStartShown(); });
    }
    // Loading, start, the whole reveal, confirm: the main screen of a new life.
    bool ToMainScreen() {
        if (!WaitForStart()) return false;
        if (!driver->Click("saferect/loadui/startgamebtn")) return false;
        if (!FramesUntil([this] { return Birth()->IsSureShown(); })) return false;
        if (!driver->Click("saferect/newlifeui/sureNode")) return false;
        driver->Frames(2);
        return Func()->IsShowIng();
    }
    // Runs the next-year button's year to its end, answering every box with
    // its first button.
    bool RunYear() {
        Func()->NextYearClick();
        int press = 0;
        for (int i = 0; i < 2000 && Root().TurnBased()->isBegin; ++i) {
            driver->Frames(1);
            testsupport::AnswerYearChores(Root(), press);
        }
        if (Root().TurnBased()->isBegin) {
            auto* k = Root().GetScreen<IShowingScreen>(ScreenId_KaoShiUI);
            auto* c = Root().GetScreen<IShowingScreen>(ScreenId_ChengJiDanUI);
            ADD_FAILURE() << "year stuck on day " << Data()->Day << " box=" << Box()->IsShowIng()
                          << " exam=" << (k && k->IsShowIng()) << " card=" << (c && c->IsShowIng()) << " des="
                          << Box()->destext << " b0=" << Box()->funcBtn[0].text << " b1=" << Box()->funcBtn[1].text << " b2=" << Box()->funcBtn[2].text << " shown=" << Box()->ShownButtonCount();
        }
        return !Root().TurnBased()->isBegin;
    }
    const std::string& Folder() const { return folder_.Path(); }

    ShellDateServer server;
    std::unique_ptr<eng::TestDriver> driver;
    std::unique_ptr<GameStart> game;

private:
    testsupport::ScratchFolder folder_{"shell"};
};
