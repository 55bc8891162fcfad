// The scene root: screen fitting, the screen registry, the action guards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameManagerTestEnv.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "core/TurnBased.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

namespace {
// A player of the given savings and stamina, without a generated family.
PeopleInfo* MakePlayer(GameManager& gm, int64_t deposit, int tili) {
    // The static accessor reaches the data of the GameManager that now exists, so the caller has
    // to create one first.
    GameDataManager* data = GameManager::GameDataManager();
    data->Day = 727561;
    PeopleInfo* p = data->peopleM->GeneralPeopleInfo(true);
    // Born 100 days before the current day, so the player is already alive but not yet one 360-day
    // year old.
    p->dateofBirth = 727561 - 100;
    // Registering p as the family's own person comes before the stamina is set, since stamina is
    // kept on the family and the deposit on the person.
    data->familyM->ChangeSelfInfoKey(p);
    p->SetInitDeposit(deposit);
    data->familyM->SetTiLi(tili);
    return p;
}
}  // namespace

// The expected match values follow 16/9 - h/w + 0.05, with 1 as the ceiling. For 1536x2048 that is
// 1.77778 - 1.33333 + 0.05 = 0.49444. For 1000x827 it is 1.00078, which becomes 1. Screens as tall
// as 16:9 or taller give 0. The tolerance applies to h/w: 1910/1080 = 1.7685 lies 0.0093 from 16/9
// and still gives 0, while 1900/1080 = 1.7593 lies 0.0185 away and gives 0.0685.
TEST(GameManagerTest, ScreenFitting) {
    struct Case {
        int w, h;
        float match;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f}, {1080, 2340, 0.0f}, {1536, 2048, 0.49444f}, {1920, 1080, 1.0f}, {1000, 827, 1.0f},
        {1080, 1910, 0.0f},  // within the 0.01 tolerance of 16:9
        {1080, 1900, 0.0685186f},  // just past it
    };
    for (const Case& c : cases) {
        // The safe area spans the full height here, so the anchors must come out as exactly 0 and
        // 1 whatever the aspect ratio.
        ScreenMetrics m{c.w, c.h, 0, static_cast<float>(c.h)};
        ScreenFit fit = GameManager::ComputeScreenFit(m);
        EXPECT_NEAR(fit.matchWidthOrHeight, c.match, 1e-4) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(fit.saferectMinX, 0);
        EXPECT_FLOAT_EQ(fit.saferectMinY, 0);
        EXPECT_FLOAT_EQ(fit.saferectMaxX, 1);
        EXPECT_FLOAT_EQ(fit.saferectMaxY, 1);
    }
    // The last two metrics are the bottom and top of the safe area in pixels, measured from the
    // lower edge. Each is divided by the height: a top at 2260 of 2340 gives about 0.966, and a
    // bottom at 100 gives about 0.043.
    ScreenFit notch = GameManager::ComputeScreenFit({1080, 2340, 0, 2260});
    EXPECT_FLOAT_EQ(notch.saferectMaxY, 2260.0f / 2340.0f);
    EXPECT_FLOAT_EQ(notch.saferectMinX, 0);
    ScreenFit bottom = GameManager::ComputeScreenFit({1080, 2340, 100, 2340});
    EXPECT_FLOAT_EQ(bottom.saferectMinY, 100.0f / 2340.0f);
}

// Constructing the manager is enough to fill the static accessors. No screen is registered here,
// so the pop box and the log found in the registry are the manager's own.
TEST(GameManagerTest, CreationReadiesTheServices) {
    CoreTestEnv env;
    GameManager gm({1536, 2048, 0, 2048});
    EXPECT_EQ(GameManager::Instance, &gm);
    ASSERT_NE(GameManager::GameDataManager(), nullptr);
    ASSERT_NE(GameManager::TurnBased(), nullptr);
    ASSERT_NE(GameManager::NetWorkTime(), nullptr);
    EXPECT_EQ(GameManager::GameDataManager()->Day, 1);
    EXPECT_FALSE(GameManager::TurnBased()->IsBegin());
    EXPECT_NEAR(gm.GetScreenFit().matchWidthOrHeight, 0.4944f, 1e-3);
    EXPECT_EQ(gm.GetScreen(ScreenId_PopBoxUI), gm.popboxui);
    EXPECT_EQ(gm.GetScreen(ScreenId_LogUI), gm.logui);
}

// The fakes share one trace, which therefore shows the order of calls across screens and not just
// within one. They are registered in enum order, and the names are then compared with a
// written-out list, so a reordered ScreenId fails here.
TEST(GameManagerTest, ScreensInitInTheFixedOrder) {
    CoreTestEnv env;
    GameManager gm;
    std::vector<std::string> trace;
    // The manager is handed raw pointers. Holding each fake by unique_ptr keeps its address fixed
    // while the vector grows.
    std::vector<std::unique_ptr<FakeScreen>> fakes;
    for (int i = 0; i < ScreenId_count; ++i) {
        if (i == ScreenId_PopBoxUI || i == ScreenId_LogUI) continue;
        fakes.push_back(std::make_unique<FakeScreen>(&trace, ScreenClassName(i)));
        gm.RegisterScreen(static_cast<ScreenId>(i), fakes.back().get());
    }
    std::vector<ScreenId> done = gm.InitScreens();
    // 37 fakes plus the manager's own pop box and log. This has to be an ASSERT, because the loop
    // below indexes done by position.
    ASSERT_EQ(done.size(), 39u);
    const std::vector<std::string> order = {
        "LoadUI", "FuncUI", "PopBoxUI", "ZuPuUI", "GuanXIUI", "SchoolSelUI", "SchoolUI", "LogUI", "SkillUI",
        "KaoShiUI", "ChengJiDanUI", "WorkUI", "ChengHuUI", "PeoPleListUI", "SetUI", "ChengJiuUI", "HanZIGameUI",
        "TaoTuoGame", "CarGameUI", "XiaoHeiWuUI", "GameResultUI", "FlyUI", "FriendUI", "InputNameUI",
        "XiangQinJiaoUI", "AbilityListUI", "HouseListUI", "ShopingUI", "AdpotUI", "NewLifeUI", "YiChanConfigUI",
        "ZhuanYeSelUI", "TaskUI", "TiShengUI", "WorkBoxUI", "JiChengSelPeoUI", "SheChiPingUI", "ProduceUI", "FuPinU"};
    for (int i = 0; i < ScreenId_count; ++i) EXPECT_EQ(ScreenClassName(done[i]), order[i]);
    // The trace can only hold what fakes were asked, so the two built-in screens are left out of
    // it. GameResultUI is the exception among the rest: it gets Hide where the others get Init.
    std::vector<std::string> want;
    for (const std::string& n : order) {
        if (n == "PopBoxUI" || n == "LogUI") continue;
        want.push_back(n + (n == "GameResultUI" ? ".Hide" : ".Init"));
    }
    EXPECT_EQ(trace, want);
    EXPECT_FALSE(gm.popboxui->IsShowIng());
    // Field names cannot be derived from class names: FuPinU maps to fupinginui and HouseListUI to
    // houseui.
    EXPECT_STREQ(ScreenFieldName(ScreenId_FuPinU), "fupinginui");
    EXPECT_STREQ(ScreenFieldName(ScreenId_HouseListUI), "houseui");
}

TEST(GameManagerTest, WorksWithTheScreensThatExist) {
    CoreTestEnv env;
    GameManager gm;
    FakeScreen load, func;
    gm.RegisterScreen(ScreenId_LoadUI, &load);
    // Absent screens are skipped, yet the result keeps the fixed order, with the one registered
    // fake ahead of the two built-in screens.
    std::vector<ScreenId> done = gm.InitScreens();
    EXPECT_EQ(done, (std::vector<ScreenId>{ScreenId_LoadUI, ScreenId_PopBoxUI, ScreenId_LogUI}));
    gm.Start();
    EXPECT_TRUE(load.showing);
    // No main screen yet: the calls that reach it do nothing.
    gm.UpdateInfo();
    gm.UpdateTime();
    gm.IsShowFlyUI(true);
    gm.BeginGame();
    // BeginGame hides the load screen even though there is no main screen to show in its place.
    EXPECT_FALSE(load.showing);
    gm.RegisterScreen(ScreenId_FuncUI, &func);
    // Screens are looked up at the time of the call, so one registered late is picked up by a
    // second BeginGame.
    gm.BeginGame();
    EXPECT_TRUE(func.showing);
    gm.UpdateInfo();
    EXPECT_EQ(func.calls.back(), "UpdateInfo");
}

TEST(GameManagerTest, IsCanClickRefusesAnAbsentOrDeadPlayer) {
    CoreTestEnv env;
    GameManager gm;
    EXPECT_FALSE(gm.IsCanClick(true));
    EXPECT_TRUE(gm.logui->IsShowIng());
    EXPECT_EQ(gm.logui->desText, LgManager::GetLgById(220));
    // Hidden again so that the later checks see only what the next IsCanClick calls do to the log.
    gm.logui->Hide();
    PeopleInfo* p = MakePlayer(gm, 0, 300);
    EXPECT_TRUE(gm.IsCanClick(true));
    EXPECT_FALSE(gm.logui->IsShowIng());
    p->SetDead(727561);
    EXPECT_FALSE(gm.IsCanClick(false));  // the flag is not read
    EXPECT_TRUE(gm.logui->IsShowIng());
}

// Result 0 means paid, 1 money short and 2 stamina short. A refusal leaves both amounts as they
// were. With no stamina bar registered, the manager takes the stamina from the family itself: 9000
// and 100 at a cost of 5000 and 20 leave 4000 and 80.
TEST(GameManagerTest, CostMoneyAndTili) {
    CoreTestEnv env;
    struct Case {
        int64_t deposit;
        int stamina;
        int64_t money;
        int tili;
        int result;
        int64_t depositAfter;
        int staminaAfter;
        bool toast;
    };
    const Case cases[] = {
        {0, 15, 0, 20, 2, 0, 15, false},          // stamina short: nothing spent
        {0, 20, 0, 20, 0, 0, 0, false},           // exactly enough
        {4999, 0, 5000, 20, 1, 4999, 0, true},    // money first, even with stamina short too
        {9000, 100, 5000, 20, 0, 4000, 80, false},
        {9000, 100, 5000, -15, 0, 4000, 85, false},  // a negative cost spends its size
        {10, 100, -50, 0, 0, 10, 100, false},     // no money is ever added
        {0, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so no savings, stamina or visible log carry over from the
        // case before.
        GameManager gm;
        PeopleInfo* p = MakePlayer(gm, c.deposit, c.stamina);
        FamilyManager* fm = GameManager::GameDataManager()->familyM.get();
        EXPECT_EQ(gm.CostMoneyAndTili(c.money, c.tili, true), c.result) << c.money << "/" << c.tili;
        EXPECT_EQ(p->Deposit(), c.depositAfter);
        EXPECT_EQ(fm->GetTili(), c.staminaAfter);
        if (c.toast) {
            EXPECT_TRUE(gm.logui->IsShowIng());
            EXPECT_EQ(gm.logui->desText, LgManager::GetLgById(39));
        }
    }
}

// A registered bar decides about stamina in place of the family's own count: the player has 300,
// yet a refusal of 20 still gives result 2. The deposit stays at 100, so money is taken only after
// the bar has agreed.
TEST(GameManagerTest, CostGoesThroughTheStaminaBarWhenThereIsOne) {
    CoreTestEnv env;
    GameManager gm;
    FakeScreen fly;
    gm.RegisterScreen(ScreenId_FlyUI, &fly);
    PeopleInfo* p = MakePlayer(gm, 100, 300);
    fly.staminaAnswer = false;
    EXPECT_EQ(gm.CostMoneyAndTili(50, 20, true), 2);
    EXPECT_EQ(fly.calls.back(), "TiLiIsEngouth 20 tips");
    EXPECT_EQ(p->Deposit(), 100);
    fly.staminaAnswer = true;
    EXPECT_EQ(gm.CostMoneyAndTili(50, 20, true), 0);
    EXPECT_EQ(p->Deposit(), 50);
    gm.IsShowFlyUI(false);
    EXPECT_FALSE(fly.showing);
    gm.IsShowFlyUI(true);
    EXPECT_TRUE(fly.showing);
}

TEST(GameManagerTest, YearBeginEventRefillsStaminaAndRedrawsTheBar) {
    CoreTestEnv env;
    GameManager gm;
    FakeScreen fly;
    gm.RegisterScreen(ScreenId_FlyUI, &fly);
    MakePlayer(gm, 0, 12);
    FamilyManager* fm = GameManager::GameDataManager()->familyM.get();
    // Set to a nonzero value first, so that the reset to 0 can be seen. Stamina likewise starts at
    // 12 and has to end at the full 300.
    fm->TiliCount = 1;
    gm.YearBeginEvent();
    EXPECT_EQ(fm->GetTili(), 300);
    EXPECT_EQ(fm->TiliCount, 0);
    EXPECT_EQ(fly.calls.back(), "UpdateInfo");
}
