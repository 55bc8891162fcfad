/*
 * Sets up the process-wide engine state, the game manager with its screens and a player, and takes
 * them down again in a fixed order. Tests tap through the driver t, or call a screen directly
 * through its raw pointer, and read the outcome from the screens and the player. Since the engine
 * settings, scheduler and ad service are global, one world should be alive at a time.
 */
#pragma once
// The mini-games on a test canvas: the scene root with the detention screen,
// the three game panels and the result box built on their layouts, the rewarded-ad service without
// ad units (a video is granted at once), a player, virtual time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"
#include "engine/ui/Layout.h"
#include "support/TestDriver.h"
#include "events/XiaoHeiWuUI.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/GameResultUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "support/ScratchFolder.h"
#include "ui/LayoutWidgets.h"
#include "ui/PopBoxUI.h"

class MiniGameWorld {
public:
    explicit MiniGameWorld(int today = 800000) {
        // The data folder and settings must point at the scratch folder before GameManager is
        // built, so that the game's files stay out of the real data folder.
        eng::Files::SetDataFolder(folder_.Path());
        eng::Settings s = eng::Settings::Defaults();
        s.dataFolder = folder_.Path();
        s.adUnitIds = {};
        eng::Settings::Set(s);
        eng::Log::SetQuiet(true);
        // Scheduler and ad service outlive a world, so whatever an earlier test left in them is
        // dropped first.
        eng::Scheduler::Clear();
        eng::ads::RewardVideoSdk::Reset();
        LayoutWidgets::Register();
        t = std::make_unique<eng::TestDriver>();
        gm = std::make_unique<GameManager>();
        auto x = std::make_unique<XiaoHeiWuUI>(eng::LoadLayout(XiaoHeiWuUI::LayoutFile, t->Root()));
        auto h = std::make_unique<HanZIGameUI>(eng::LoadLayout(HanZIGameUI::LayoutFile, t->Root()));
        auto g = std::make_unique<TaoTuoGame>(eng::LoadLayout(TaoTuoGame::LayoutFile, t->Root()));
        auto c = std::make_unique<CarGameUI>(eng::LoadLayout(CarGameUI::LayoutFile, t->Root()));
        auto b = std::make_unique<GameResultUI>(eng::LoadLayout(GameResultUI::LayoutFile, t->Root()));
        // The raw pointers are taken before the moves below, which leave the local unique_ptrs
        // null.
        xiaoheiwu = x.get();
        hanzi = h.get();
        taotuo = g.get();
        car = c.get();
        box = b.get();
        gm->RegisterScreen(ScreenId_XiaoHeiWuUI, std::move(x));
        gm->RegisterScreen(ScreenId_HanZIGameUI, std::move(h));
        gm->RegisterScreen(ScreenId_TaoTuoGame, std::move(g));
        gm->RegisterScreen(ScreenId_CarGameUI, std::move(c));
        gm->RegisterScreen(ScreenId_GameResultUI, std::move(b));
        // Runs once all five screens are registered, so that each of them takes part.
        gm->InitScreens();
        ads = std::make_unique<AdsManager>();
        ads->Start();
        gdm = GameManager::GameDataManager();
        gdm->Day = today;
        player = gdm->PeopleM()->GeneralPeopleInfo(true);
        // Days again count 360 to the year: the player is 20 today, with the expected death 50
        // years off.
        player->dateofBirth = today - 20 * 360;
        player->DateOfYuJiDead = today + 50 * 360;
        gdm->FamilyM()->ChangeSelfInfoKey(player);
        t->Frames(1);
    }
    // The resets keep a order the members alone would not give: folder_ is declared last and would
    // be destroyed first, but here ads, manager and driver go while the folder still exists. The
    // screens also go before the driver whose root their layouts were loaded on. Global state is
    // restored last.
    ~MiniGameWorld() {
        ads.reset();
        gm.reset();
        t.reset();
        eng::ads::RewardVideoSdk::Reset();
        eng::Scheduler::Clear();
        eng::Clock::UseVirtual(false);
        eng::Log::SetQuiet(false);
    }

    // Presses the result box's buttons as the player would.
    bool Confirm() { return t->Click("gameresult/panel/result_sure"); }
    bool TryAgain() { return t->Click("gameresult/panel/result_tryagain"); }
    bool RetryOffered() { return t->IsActive("gameresult/panel/result_tryagain"); }

    std::unique_ptr<eng::TestDriver> t;
    std::unique_ptr<GameManager> gm;
    std::unique_ptr<AdsManager> ads;
    // Borrowed pointers, valid only while gm lives.
    GameDataManager* gdm = nullptr;
    PeopleInfo* player = nullptr;
    XiaoHeiWuUI* xiaoheiwu = nullptr;
    HanZIGameUI* hanzi = nullptr;
    TaoTuoGame* taotuo = nullptr;
    CarGameUI* car = nullptr;
    GameResultUI* box = nullptr;

private:
    // Initialised before the constructor body, whose first line already needs its path.
    testsupport::ScratchFolder folder_{"minigames"};
};
