// The stamina bar: spending, shortages and the once-a-year refill by video.
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "core/LgManager.h"
#include "ui/FlyUI.h"

namespace {
struct Case {
    const char* name;
    int stamina;
    int cost;
    bool tips;
    int refillsUsed;
    bool result;
    int after;
    int boxText;    // -1: no box
    int toastText;  // -1: no toast
};
}  // namespace

TEST(FlyUITest, SpendingAndShortages) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    FlyUI* fly = env.game->Fly();
    FamilyManager* fm = env.Data()->familyM.get();
    const Case cases[] = {
        {"exactly enough", 20, 20, true, 0, true, 0, -1, -1},
        {"short, refill offered", 19, 20, true, 0, false, 19, 136, -1},
        {"short, refill used up", 19, 20, true, 1, false, 19, -1, 176},
        {"short without tips", 19, 20, false, 0, false, 19, -1, -1},
        {"negative cost spends its size", 100, -15, true, 0, true, 85, -1, -1},
        {"zero cost", 0, 0, true, 0, true, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.Box()->Hide();
        env.Toast()->Hide();
        fm->SetTiLi(c.stamina);
        fm->TiliCount = c.refillsUsed;
        EXPECT_EQ(fly->TiLiIsEngouth(c.cost, c.tips), c.result);
        EXPECT_EQ(fm->GetTili(), c.after);
        // A zero cost leaves even the text alone.
        if (c.cost != 0) {
            EXPECT_EQ(fly->LitiStr(), eng::Format("体力: {0}/300", c.after));
        }
        EXPECT_EQ(env.Box()->IsShowIng(), c.boxText >= 0);
        if (c.boxText >= 0) {
            EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(c.boxText));
        }
        EXPECT_EQ(env.Toast()->IsShowIng(), c.toastText >= 0);
        if (c.toastText >= 0) {
            EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(c.toastText));
        }
    }
    // The scene root's payment goes through the bar.
    env.Box()->Hide();
    fm->SetTiLi(15);
    fm->TiliCount = 0;
    EXPECT_EQ(env.Root().CostMoneyAndTili(0, 20, true), 2);
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(136));
}

TEST(FlyUITest, TheRefillFillsOnceAYear) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    FlyUI* fly = env.game->Fly();
    FamilyManager* fm = env.Data()->familyM.get();
    fm->SetTiLi(250);
    // The add button: its own box text; confirm plays the video (granted at once here).
    ASSERT_TRUE(env.T().Click("saferect/flyui/testsaferect/bar/addbtn"));
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(135));
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(fm->GetTili(), 300);
    EXPECT_EQ(fm->TiliCount, 1);
    EXPECT_EQ(fly->LitiStr(), "体力: 300/300");
    // A second try in the same year: the toast of the add button.
    fly->AddTiliClick(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(177));
    // Cancel closes the box and changes nothing.
    fm->TiliCount = 0;
    fm->SetTiLi(10);
    fly->AddTiliClick(0);
    env.Box()->BtnClickEvent(1);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(fm->GetTili(), 10);
    // The year start refills and resets the count, and the bar shows it.
    fm->TiliCount = 1;
    ASSERT_TRUE(env.RunYear());
    EXPECT_EQ(fm->TiliCount, 0);
    EXPECT_EQ(fm->GetTili(), 300);
    EXPECT_EQ(env.T().GetText("saferect/flyui/testsaferect/bar/litiText"), "体力: 300/300");
}

TEST(FlyUITest, AFailedVideoKeepsTheBoxAndTheStamina) {
    ShellTestEnv env({"unit-a"});
    ASSERT_TRUE(env.ToMainScreen());
    FamilyManager* fm = env.Data()->familyM.get();
    env.Ads().Ready();
    env.T().Seconds(eng::ads::RewardVideoSdk::GetFaults().loadDelay + 0.2);
    fm->SetTiLi(40);
    env.game->Fly()->AddTiliClick(0);
    env.Box()->BtnClickEvent(0);
    ASSERT_TRUE(eng::ads::RewardVideoSdk::IsShowing());
    env.T().Frames(3);
    eng::ads::RewardVideoSdk::PressClose();  // closed before the end: no reward
    env.T().Seconds(0.5);
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(fm->GetTili(), 40);
    EXPECT_EQ(fm->TiliCount, 0);
}
