// The settings screen: the switches, saving on demand, and ending a life.
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/RecordManager.h"
#include "engine/ui/Toggle.h"
#include "people/PeopleInfo.h"
#include "ui/FlyUI.h"
#include "ui/SetUI.h"

// Drives the settings screen inside a whole game built by ShellTestEnv, each test first walking to
// the main screen of a new life. Input goes in through the toggles, the screen's click handlers
// and its video callback. Effects are read back from the preferences, the toast, the box, the
// player and the life log. Each test has its own environment, so no player or data folder carries
// over.
TEST(SetUITest, SwitchesFollowThePreferences) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    SetUI* set = env.game->Set();
    // With neither key stored, both switches must come up on, so the checks below cover the
    // defaults.
    eng::Prefs::DeleteKey("bgmset");
    eng::Prefs::DeleteKey("btnset");
    set->Show();
    EXPECT_TRUE(set->bgmTog->IsOn());
    EXPECT_TRUE(set->btnTog->IsOn());
    EXPECT_FALSE(env.game->Fly()->IsShowIng());
    ASSERT_TRUE(env.T().SetToggle("saferect/setui/panel/btnTog", false));
    // The fallback is 1, so a 0 here can only come from a stored value, not from a missing key.
    EXPECT_EQ(eng::Prefs::GetInt("btnset", 1), 0);
    ASSERT_TRUE(env.T().SetToggle("saferect/setui/panel/bgmTog", false));
    EXPECT_EQ(eng::Prefs::GetInt("bgmset", 1), 0);
    EXPECT_FALSE(MusicManager::Instance->bgmSourcel.IsPlaying());
    // Opening again mirrors what is stored.
    set->BackClick();
    EXPECT_TRUE(env.game->Fly()->IsShowIng());
    set->Show();
    EXPECT_FALSE(set->bgmTog->IsOn());
    EXPECT_FALSE(set->btnTog->IsOn());
    EXPECT_TRUE(set->qqnode->ActiveSelf());
    EXPECT_FALSE(set->scorenode->ActiveSelf());
}

TEST(SetUITest, SaveWorksOnlyBetweenYears) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    SetUI* set = env.game->Set();
    set->SaveCLick();
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(239));
    EXPECT_TRUE(std::filesystem::exists(GameDataManager::GetFilePath()));
    EXPECT_TRUE(std::filesystem::exists(GameDataManager::GetResportPath()));
    // Set by hand, so the save meets a running year without any day having to pass.
    env.Root().TurnBased()->isBegin = true;  // a running year
    set->SaveCLick();
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(240));
    env.Root().TurnBased()->isBegin = false;
}

TEST(SetUITest, ALifeEndsOnlyOnce) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    SetUI* set = env.game->Set();
    RecordManager* log = env.Data()->recordM.get();
    set->Show();
    set->EndLifeClick();
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(297));
    // Counted before the box is answered, so the death must add exactly one line.
    const size_t lines = log->recordStrList.size();
    // The environment has no ad unit ids, which is why no video has to play here.
    env.Box()->BtnClickEvent(0);  // the video is granted at once
    EXPECT_FALSE(env.Box()->IsShowIng());
    ASSERT_TRUE(env.Player()->IsDead());
    const int deathDay = env.Player()->DateOfDead;
    EXPECT_EQ(deathDay, env.Data()->Day);
    ASSERT_EQ(log->recordStrList.size(), lines + 1);
    EXPECT_EQ(log->recordStrList.back().showtext, LgManager::GetLgById(248));
    EXPECT_FALSE(set->IsShowIng());
    EXPECT_FALSE(env.game->Fly()->IsShowIng());
    EXPECT_TRUE(env.Func()->reStartNode->ActiveSelf());

    // A dead player cannot end the life again: the "out" toast and no box.
    env.Data()->Day += 360;
    set->Show();
    set->EndLifeClick();
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(220));
    // Nor through a late video result.
    set->PlayAds_End(PalyAdsInfo{AdsState_playOk, "", nullptr, true});
    // The day has moved on by 360, so a second death dated today would show as deathDay + 360.
    EXPECT_EQ(env.Player()->DateOfDead, deathDay);
    EXPECT_EQ(log->recordStrList.size(), lines + 1);
}

TEST(SetUITest, AVideoNotWatchedKeepsThePlayerAlive) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    SetUI* set = env.game->Set();
    set->Show();
    set->EndLifeClick();
    // The failed result is handed in directly, because pressing button 0 would be granted here.
    // The box stays open after it, and button 1 closes it with the player still alive.
    set->PlayAds_End(PalyAdsInfo{AdsState_playError, "", nullptr, false});
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_FALSE(env.Player()->IsDead());
    env.Box()->BtnClickEvent(1);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_FALSE(env.Player()->IsDead());
}
