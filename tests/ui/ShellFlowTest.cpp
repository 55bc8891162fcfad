// The main road through the game's shell, on the real layouts with a date
// server on 127.0.0.1: loading, start, the birth screen, the main screen,
// years, the buttons by birthdays, the end of a life and the next one. Every
// screen and box is written as a picture to the screens folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "core/CommonData.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "economy/ChengJiuInfo.h"
#include "economy/ChengJiuManager.h"
#include "engine/Format.h"
#include "events/GameEventManager.h"
#include "people/GuanXIUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/PeopleInfo.h"
#include "people/YiChanConfigUI.h"
#include "ui/FlyUI.h"
#include "ui/SetUI.h"
#include "ui/ShopingUI.h"

TEST(ShellFlowTest, MainRoadFromLoadingToANewLife) {
    ShellTestEnv env;
    eng::TestDriver& t = env.T();
    LoadUI* load = env.Load();
    EXPECT_TRUE(t.IsActive("saferect/loadui"));
    EXPECT_EQ(load->curprocess, 0);
    EXPECT_FALSE(t.IsActive("saferect/loadui/startgamebtn"));
    t.Screenshot("load_waiting");

    // The bar runs one point per frame once the date is in.
    ASSERT_TRUE(env.FramesUntil([&] { return load->loadsate == LoadState_ing; }));
    std::vector<int> seen{load->curprocess};
    while (load->loadsate != LoadState_finish && seen.size() < 200) {
        t.Frames(1);
        seen.push_back(load->curprocess);
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1) << i;
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(t.GetText("saferect/loadui/barnode/processText"), "100%");
    EXPECT_TRUE(t.IsActive("saferect/loadui/startgamebtn"));
    t.Screenshot("load_finish");

    // Start without a game file: a new family, revealed one by one.
    ASSERT_TRUE(t.Click("saferect/loadui/startgamebtn"));
    ASSERT_TRUE(env.Birth()->IsShowIng());
    const int rows = static_cast<int>(env.Birth()->showpeolist.size());
    ASSERT_GE(rows, 3);  // father, mother, the player (and any siblings)
    EXPECT_EQ(env.Birth()->showpeolist.back(), env.Player());
    EXPECT_EQ(env.Birth()->RevealedCount(), 1);
    t.Screenshot("newlife_first_row");
    for (int k = 2; k <= rows; ++k) {
        t.Seconds(NewLifeUI::RowSeconds);
        EXPECT_EQ(env.Birth()->RevealedCount(), k);
        EXPECT_FALSE(env.Birth()->IsSureShown());
    }
    ASSERT_TRUE(env.FramesUntil([&] { return env.Birth()->IsSureShown(); }));
    EXPECT_TRUE(env.Birth()->IsRandomShown());
    t.Screenshot("newlife");

    ASSERT_TRUE(t.Click("saferect/newlifeui/sureNode"));
    t.Frames(2);
    ASSERT_TRUE(env.Func()->IsShowIng());
    EXPECT_FALSE(t.IsActive("saferect/loadui"));
    EXPECT_TRUE(env.game->Fly()->IsShowIng());
    EXPECT_EQ(t.GetText("saferect/funcui/timeText"), "2022年\n01月01日");
    EXPECT_EQ(env.game->Fly()->LitiStr(), "体力: 300/300");
    t.Screenshot("func_newborn");

    // A year: the mask is up while it runs and it ends with an age line.
    RecordManager* log = env.Data()->recordM.get();
    env.Func()->NextYearClick();
    EXPECT_TRUE(env.Func()->IsMaskShown());
    EXPECT_TRUE(t.IsActive("saferect/funcui/masktouch"));
    t.Screenshot("func_year_running");
    ASSERT_TRUE(env.RunYear());
    EXPECT_FALSE(env.Func()->IsMaskShown());
    ASSERT_FALSE(log->recordStrList.empty());
    EXPECT_EQ(log->recordStrList.back().style, 1);
    EXPECT_EQ(log->recordStrList.back().showtext, "♢  " + eng::Format(LgManager::GetLgById(50), 1));
    EXPECT_EQ(t.GetText("saferect/funcui/timeText"), "2023年\n01月01日");
    t.Frames(2);
    t.Screenshot("func_age1");

    // The buttons follow the birthdays: 1 already, then 3, 6, 16, 18.
    EXPECT_TRUE(env.Func()->zupunode->ActiveSelf());
    EXPECT_FALSE(env.Func()->friendnode->ActiveSelf());
    struct Step { int age; eng::Node* node; };
    for (int age = 2; age <= 18; ++age) {
        ASSERT_TRUE(env.RunYear()) << age;
        if (!PeopleInfo::IsCanUse(env.Player())) break;  // a life may end early
        // Detained (the street fight at 15), the main screen shows only the detention entry.
        if (env.Player()->IsEnterXiaoHeiWu()) continue;
        EXPECT_EQ(env.Func()->friendnode->ActiveSelf(), age >= 3) << age;
        EXPECT_EQ(env.Func()->skillnode->ActiveSelf(), age >= 6) << age;
        EXPECT_EQ(env.Func()->worknode->ActiveSelf(), age >= 16) << age;
        EXPECT_EQ(env.Func()->xiangqinjiaodnode->ActiveSelf(), age >= 18) << age;
        if (age == 6) t.Screenshot("func_age6");
    }
    t.Frames(2);
    t.Screenshot("func_age18");

    // The screens of the shell: settings, market, the stamina offer.
    env.Func()->SetClick();
    t.Frames(2);
    EXPECT_FALSE(env.game->Fly()->IsShowIng());
    t.Screenshot("set");
    env.game->Set()->BackClick();
    env.Func()->ShopingClick();
    t.Frames(2);
    t.Screenshot("shop");
    env.game->Shop()->BackClick();
    env.game->Fly()->AddTiliClick(0);
    t.Frames(2);
    t.Screenshot("popbox_tili");
    env.Box()->BtnClickEvent(1);
    env.Func()->SWHelpCLick();
    t.Frames(2);
    t.Screenshot("popbox_shengwang");
    env.Box()->BtnClickEvent(0);

    // End of life from the settings, then the rebirth box.
    if (PeopleInfo::IsCanUse(env.Player())) {
        env.game->Set()->Show();
        env.game->Set()->EndLifeClick();
        t.Frames(1);
        t.Screenshot("popbox_endlife");
        env.Box()->BtnClickEvent(0);  // no ad unit: granted at once
        t.Frames(1);
    }
    ASSERT_TRUE(env.Player()->IsDead());
    EXPECT_TRUE(env.Func()->reStartNode->ActiveSelf());
    t.Frames(2);
    t.Screenshot("func_dead");
    const size_t linesBefore = log->recordStrList.size();
    ASSERT_TRUE(t.Click("saferect/funcui/funcgrid/reStartNode"))
        << "box=" << env.Box()->IsShowIng() << " mask=" << env.Func()->IsMaskShown() << " hit="
        << (t.GetCanvas().HitTest(t.GetCanvas().CanvasToScreen(env.Func()->reStartNode->WorldRect().center()))
                ? t.GetCanvas().HitTest(t.GetCanvas().CanvasToScreen(env.Func()->reStartNode->WorldRect().center()))->Path()
                : std::string("none"));
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->titletext, LgManager::GetLgById(125));
    t.Frames(1);
    t.Screenshot("popbox_reborn");
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/0"));
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(368));
    t.Frames(1);
    t.Screenshot("popbox_reborn_sure");
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/0"));
    EXPECT_FALSE(env.Box()->IsShowIng());
    ASSERT_TRUE(env.Birth()->IsShowIng());
    EXPECT_EQ(CommonData::GetTimeInfo(env.Data()->Day).year, 2022);
    EXPECT_EQ(log->recordStrList.size(), linesBefore);  // the old lives' lines stay
    ASSERT_TRUE(env.FramesUntil([&] { return env.Birth()->IsSureShown(); }));
    ASSERT_TRUE(t.Click("saferect/newlifeui/sureNode"));
    t.Frames(2);
    EXPECT_EQ(t.GetText("saferect/funcui/timeText"), "2022年\n01月01日");
    EXPECT_TRUE(PeopleInfo::IsCanUse(env.Player()));
}

TEST(ShellFlowTest, WithoutADateTheRetryBoxComesBackUntilADateArrives) {
    ShellTestEnv env({}, /*failingDates=*/true);
    eng::LogCapture logs;
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.FramesUntil([&] { return logs.Contains("get time fail"); }));
    // The error line and the box come on the same frame, one after the failure.
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(70));
    EXPECT_EQ(env.Box()->ShownButtonCount(), 1);
    EXPECT_EQ(env.Box()->funcBtn[0].text, "重新尝试");
    EXPECT_EQ(env.Load()->curprocess, 0);
    t.Frames(1);
    t.Screenshot("load_retry_box");
    // A retry while the dates still fail: the box comes back.
    int before = env.server.Requests();
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/0"));
    EXPECT_FALSE(env.Box()->IsShowIng());
    logs.Clear();
    ASSERT_TRUE(env.FramesUntil([&] { return env.Box()->IsShowIng(); }));
    EXPECT_TRUE(logs.Contains("get time fail"));
    EXPECT_GE(env.server.Requests(), before + 4);
    EXPECT_EQ(env.Load()->loadsate, LoadState_ready);
    // Once the dates come, the bar runs from 0.
    env.server.SetFailing(false);
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/0"));
    ASSERT_TRUE(env.FramesUntil([&] { return env.Load()->loadsate == LoadState_ing; }));
    EXPECT_LE(env.Load()->curprocess, 1);
    ASSERT_TRUE(env.FramesUntil([&] { return env.Load()->IsStartShown(); }));
}

TEST(ShellFlowTest, TheHeirTakesOverFromTheRebirthBox) {
    ShellTestEnv env;
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* old = env.Player();
    // A grown child to inherit: born to the player, alive.
    PeopleInfo* lover = FamilyManager::GeneralLover(env.Data()->Day, old);
    ASSERT_NE(lover, nullptr);
    PeopleInfo* child = FamilyManager::BirthChild(old, lover, env.Data()->Day - 360 * 20);
    ASSERT_NE(child, nullptr);
    child->BaoMuType = BaoMuType_chuji;
    child->IsFinishLearn = true;
    old->SetDead(env.Data()->Day);
    env.Root().UpdateInfo();
    env.Func()->RebornClick();
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/1"));
    auto* picker = env.Root().GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI);
    ASSERT_TRUE(picker->IsShowIng());
    EXPECT_TRUE(env.Box()->IsShowIng());  // kept behind the picker
    ASSERT_TRUE(picker->onDateClickEvent);
    t.Frames(1);
    t.Screenshot("jicheng_picker");
    picker->onDateClickEvent(child, 0);
    auto* estate = env.Root().GetScreen<YiChanConfigUI>(ScreenId_YiChanConfigUI);
    ASSERT_TRUE(estate->IsShowIng());
    EXPECT_EQ(estate->targetpeo, child);
    // What the estate screen does once the split is confirmed.
    const size_t lines = env.Data()->recordM->recordStrList.size();
    env.Box()->Hide();
    picker->CLoseEvent();
    env.Func()->RebornEvent(RebornType_jicheng);
    estate->Hide();
    EXPECT_EQ(env.Player(), child);
    EXPECT_EQ(child->BaoMuType, BaoMuType_null);
    EXPECT_FALSE(child->IsFinishLearn);
    EXPECT_FALSE(env.Data()->gameEventM->IsStopAddEvent);
    ASSERT_EQ(env.Data()->recordM->recordStrList.size(), lines + 1);
    EXPECT_EQ(env.Data()->recordM->recordStrList.back().showtext,
              eng::Format(LgManager::GetLgById(224), child->GetName(), GuanXIUI::GetPeoChengHustr(child)));
    EXPECT_EQ(env.Data()->chengjiuM->GetCurProcess(ChengJiu_jicheng), 1);
    EXPECT_EQ(t.GetText("saferect/funcui/header/nametext"), child->GetName());
    EXPECT_TRUE(env.Func()->xiangqinjiaodnode->ActiveSelf());  // a grown heir
    t.Frames(2);
    t.Screenshot("func_heir");
}

TEST(ShellFlowTest, TheMainScreenFitsAWiderScreen) {
    // A 3:4 tablet: the canvas blends towards fitting the height.
    ShellTestEnv env({}, false, 1536, 2048);
    eng::TestDriver& t = env.T();
    EXPECT_NEAR(t.GetCanvas().Match(), 0.4944f, 0.001f);
    ASSERT_TRUE(env.ToMainScreen());
    env.Data()->Day += 18 * 360;
    env.Root().UpdateInfo();
    t.Frames(2);
    const eng::Rect canvas = t.Root()->WorldRect();
    const eng::Rect next = t.Find("saferect/funcui/nextyearbtn")->WorldRect();
    const eng::Rect grid = t.Find("saferect/funcui/funcgrid")->WorldRect();
    const eng::Rect log = t.Find("saferect/funcui/logpanel")->WorldRect();
    const eng::Rect attrs = t.Find("saferect/funcui/attrpanel")->WorldRect();
    EXPECT_GE(next.y, canvas.y);
    EXPECT_GE(grid.y, next.yMax());
    EXPECT_GE(log.y, grid.yMax());
    EXPECT_LE(log.yMax(), attrs.y);
    EXPECT_GT(log.h, 150);  // still room for a few lines
    t.Screenshot("func_tablet");
    EXPECT_TRUE(t.Click("saferect/funcui/funcgrid/setnode"));
}

TEST(ShellFlowTest, TheGameStartsAndQuitsAfterNFramesWithoutADisplay) {
    ShellDateServer server;
    testsupport::ScratchFolder scratch("shell-run");
    const std::string& folder = scratch.Path();
    eng::Files::SetDataFolder(folder);
    eng::Settings s = eng::Settings::Defaults();
    s.dataFolder = folder;
    s.dateServers = {server.Url("/a"), server.Url("/b"), server.Url("/c"), server.Url("/d")};
    eng::Settings::Set(s);
    eng::Clock::UseVirtual(false);
    eng::Scheduler::Clear();
    const char* argv[] = {"lifegame", "--frames", "20", "--size", "270x480"};
    EXPECT_EQ(RunGame(5, const_cast<char**>(argv)), 0);
    eng::Scheduler::Clear();
}

// The estate screen hides the stamina bar while it shows; once the heir has
// taken over, the heir's main screen has it again, as every way back to the
// main screen gives it.
TEST(ShellFlowTest, TheStaminaBarIsBackOnTheMainScreenAfterTheHeirTakesOver) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* fly = env.Root().GetScreen<FlyUI>(ScreenId_FlyUI);
    PeopleInfo* old = env.Player();
    PeopleInfo* lover = FamilyManager::GeneralLover(env.Data()->Day, old);
    ASSERT_NE(lover, nullptr);
    PeopleInfo* child = FamilyManager::BirthChild(old, lover, env.Data()->Day - 360 * 20);
    ASSERT_NE(child, nullptr);
    old->SetDead(env.Data()->Day);
    env.Root().UpdateInfo();
    env.Func()->JiChengSelClick(child, 0);  // the heir picked
    auto* estate = env.Root().GetScreen<YiChanConfigUI>(ScreenId_YiChanConfigUI);
    ASSERT_TRUE(estate->IsShowIng());
    EXPECT_FALSE(fly->IsShowIng());
    PalyAdsInfo played;
    played.asdState = AdsState_playOk;
    estate->PlayAds_JiCheng(played);  // the split confirmed, its video played out
    ASSERT_EQ(env.Player(), child);
    EXPECT_FALSE(estate->IsShowIng());
    EXPECT_TRUE(fly->IsShowIng());
}

namespace {
// A child of the player's, twenty years old, with a partner made for it.
PeopleInfo* GrownChildOfThePlayer(ShellTestEnv& env) {
    PeopleInfo* self = env.Player();
    PeopleInfo* partner = FamilyManager::GeneralLover(env.Data()->Day, self);
    return partner ? FamilyManager::BirthChild(self, partner, env.Data()->Day - 360 * 20) : nullptr;
}
}  // namespace

// Cancelling the split goes back to the heir picker with the stamina bar
// where it stood before the split opened: under the picker and the rebirth
// box, so it draws over neither, and on the main screen once both are left.
TEST(ShellFlowTest, TheStaminaBarIsBackOnTheMainScreenAfterTheSplitIsCancelled) {
    ShellTestEnv env;
    eng::TestDriver& t = env.T();
    ASSERT_TRUE(env.ToMainScreen());
    auto* fly = env.Root().GetScreen<FlyUI>(ScreenId_FlyUI);
    PeopleInfo* child = GrownChildOfThePlayer(env);
    ASSERT_NE(child, nullptr);
    env.Player()->SetDead(env.Data()->Day);
    env.Root().UpdateInfo();
    ASSERT_TRUE(t.Click("saferect/funcui/funcgrid/reStartNode"));  // the rebirth box
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/1"));       // inherit: the heir picker
    auto* picker = env.Root().GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI);
    ASSERT_TRUE(picker->IsShowIng());
    picker->onDateClickEvent(child, 0);
    auto* estate = env.Root().GetScreen<YiChanConfigUI>(ScreenId_YiChanConfigUI);
    ASSERT_TRUE(estate->IsShowIng());
    EXPECT_FALSE(fly->IsShowIng());
    const auto under = [&](const char* screen) {
        return t.Find("saferect/flyui")->SiblingIndex() < t.Find(screen)->SiblingIndex();
    };

    ASSERT_TRUE(t.Click("saferect/yichanconfigui/cancelbtn"));
    EXPECT_FALSE(estate->IsShowIng());
    ASSERT_TRUE(picker->IsShowIng());
    EXPECT_TRUE(fly->IsShowIng());
    EXPECT_TRUE(under("saferect/jichengselpeoui"));
    EXPECT_TRUE(under("saferect/popbox"));
    t.Frames(1);
    t.Screenshot("jicheng_picker_after_cancel");

    ASSERT_TRUE(t.Click("saferect/jichengselpeoui/backbtn"));
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_TRUE(under("saferect/popbox"));
    ASSERT_TRUE(t.Click("saferect/popbox/plane/btnlist/2"));
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(fly->IsShowIng());
    EXPECT_FALSE(under("saferect/funcui"));
    t.Frames(1);
    t.Screenshot("func_dead_after_cancelled_split");
}

// Ended from the settings, a life leaves the bar hidden, and a split opened
// and cancelled after that does not bring it back.
TEST(ShellFlowTest, AfterAnEndedLifeACancelledSplitLeavesTheStaminaBarHidden) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* fly = env.Root().GetScreen<FlyUI>(ScreenId_FlyUI);
    PeopleInfo* old = env.Player();
    PeopleInfo* child = GrownChildOfThePlayer(env);
    ASSERT_NE(child, nullptr);
    env.game->Set()->Show();
    env.game->Set()->EndLifeClick();
    env.Box()->BtnClickEvent(0);  // no ad unit: granted at once
    ASSERT_TRUE(old->IsDead());
    ASSERT_FALSE(fly->IsShowIng());
    env.Func()->JiChengSelClick(child, 0);
    auto* estate = env.Root().GetScreen<YiChanConfigUI>(ScreenId_YiChanConfigUI);
    ASSERT_TRUE(estate->IsShowIng());
    estate->CancelClick();
    EXPECT_FALSE(fly->IsShowIng());
}
