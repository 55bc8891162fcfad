// The year runner: a year in one frame, halts for boxes and blocking
// screens, the year end, saves and the app's lifecycle.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameManagerTestEnv.h"
#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "core/TurnBased.h"
#include "engine/Files.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/PopBoxUI.h"

namespace {

// An event that shows a one-button box on its day; the answer finishes it.
class BoxEvent : public GameEvent {
public:
    explicit BoxEvent(int day, int* shown) : GameEvent(day), shown_(shown) {
        EndDay = -1;
        EventType = event_tips;
    }
    bool Update(int day) override {
        ++*shown_;
        PopBoxInfo info("");
        info.des = "notice";
        info.btnTitle[0] = "确  定";
        // The callback keeps a raw pointer to this event, so the event has to stay alive while its
        // box is open. Setting IsDone here, and not in Update, keeps the event unfinished until
        // the player answers. After the 0 it returns, the box is closed.
        info.onClickEvent = [this](int) {
            IsDone = true;
            return 0;
        };
        GameManager::Instance->popboxui->Show(info);
        return true;
    }

private:
    // Borrowed from the test, which reads the count after the event has run; the int must outlive
    // the event.
    int* shown_;
};

class TurnBasedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed world, so that no event of the family's own comes up in
        // the days these tests count.
        CommonData::FixClockSeedForTests(20220101);
        gm = std::make_unique<GameManager>();
        data = GameManager::GameDataManager();
        runner = GameManager::TurnBased();
        gm->RandomPlayerInfo();
        gm->YearBeginEvent();
        data->ConfirmNewLife();
        // Only the test's own events: the others are kept out.
        data->gameEventM->RemoveAllEvent();
        // Blocks new events from here on. The tests still get their own BoxEvent in, because they
        // pass true as the second argument of AddGameEvent.
        data->gameEventM->IsStopAddEvent = true;
        // Counts settlements per day number instead of just noting the day, so a day settled twice
        // shows up as 2.
        data->onDaySettled = [this](const TimeInfo& t) { ++settled[t.totalDay]; };
    }
    void TearDown() override { CommonData::ClearFixedClockSeed(); }
    CoreTestEnv env;
    // Declared after env and so destroyed before it: the manager goes away while the test
    // environment is still up. The two raw pointers below are not owned here and are of use only
    // while gm lives.
    std::unique_ptr<GameManager> gm;
    GameDataManager* data = nullptr;
    TurnBased* runner = nullptr;
    std::map<int, int> settled;
};

}  // namespace

TEST_F(TurnBasedTest, AYearWithoutEventsRunsInOneFrame) {
    // A year has 360 days, so 727561 = 2021 * 360 + 1 is the first day of its year. The run ends
    // on 727921, the first day of the next one, having settled 727561 to 727920.
    ASSERT_EQ(data->Day, 727561);
    int lines = data->recordM->RecordSize();
    ASSERT_TRUE(gm->ReadyNextYear());
    EXPECT_TRUE(runner->IsBegin());
    runner->Update();
    EXPECT_FALSE(runner->IsBegin());
    EXPECT_EQ(data->Day, 727921);
    EXPECT_EQ(settled.size(), 360u);
    for (auto& [day, n] : settled) EXPECT_EQ(n, 1) << day;
    EXPECT_EQ(settled.begin()->first, 727561);
    EXPECT_EQ(settled.rbegin()->first, 727920);
    // The whole year adds a single line to the record, the age line, since no event was there to
    // write more.
    ASSERT_EQ(data->recordM->RecordSize(), lines + 1);
    const ShowTextInfo& age = data->recordM->recordStrList.back();
    EXPECT_EQ(age.style, 1);
    EXPECT_EQ(age.showtext, "♢  年龄: " + std::to_string(data->familyM->SelfInfo->Age()) + "岁");
    EXPECT_NE(gm->updategametimetext.find("更新耗时: "), std::string::npos);
    EXPECT_EQ(data->familyM->GetTili(), 300);
    // Resting: more frames settle nothing.
    runner->Update();
    EXPECT_EQ(data->Day, 727921);
}

TEST_F(TurnBasedTest, ABoxHaltsTheYearAfterItsDayIsSettled) {
    const int d = 727561 + 40;
    int shown = 0;
    data->gameEventM->AddGameEvent(std::make_unique<BoxEvent>(d, &shown), true);
    ASSERT_TRUE(gm->ReadyNextYear());
    runner->Update();
    EXPECT_TRUE(runner->IsBegin());
    // Day stays on d = 727601. The 40 days from 727561 to 727600 are settled, and d itself still
    // waits behind the box.
    EXPECT_EQ(data->Day, d);
    EXPECT_TRUE(gm->popboxui->IsShowIng());
    EXPECT_EQ(shown, 1);
    // The event came up before its day was settled (queued before the day).
    EXPECT_EQ(settled.count(d), 0u);
    EXPECT_EQ(settled.size(), 40u);
    // Frames that pass while the box is open must neither move the day nor call the event's Update
    // again, which would raise shown to 2.
    for (int frame = 0; frame < 5; ++frame) runner->Update();
    EXPECT_EQ(data->Day, d);
    EXPECT_EQ(settled.size(), 40u);
    EXPECT_EQ(shown, 1);
    gm->popboxui->BtnClickEvent(0);
    EXPECT_FALSE(gm->popboxui->IsShowIng());
    // With the box answered, a single Update finishes the year. The halted day is settled now,
    // once, which brings the total to the full 360.
    runner->Update();
    EXPECT_FALSE(runner->IsBegin());
    EXPECT_EQ(data->Day, 727921);
    EXPECT_EQ(settled[d], 1);
    EXPECT_EQ(settled.size(), 360u);
}

TEST_F(TurnBasedTest, AnEventQueuedWhileItsDayIsSettledHaltsAfterThatDay) {
    const int d = 727561 + 100;
    int shown = 0;
    // Replaces the callback set in SetUp, so it has to do the counting itself. The event is queued
    // from inside the settlement of d, too late to come up before it.
    data->onDaySettled = [&](const TimeInfo& t) {
        ++settled[t.totalDay];
        if (t.totalDay == d) data->gameEventM->AddGameEvent(std::make_unique<BoxEvent>(d, &shown), true);
    };
    ASSERT_TRUE(gm->ReadyNextYear());
    runner->Update();
    // The year halts with d settled but Day not yet moved on, unlike a box queued beforehand,
    // which stops the year with its day unsettled.
    EXPECT_EQ(data->Day, d);
    EXPECT_EQ(settled[d], 1);
    EXPECT_EQ(settled.count(d + 1), 0u);
    EXPECT_TRUE(gm->popboxui->IsShowIng());
    // A frame with the box still open is the risky moment: Day is still d, so a runner that forgot
    // it had settled d would count it twice.
    runner->Update();
    EXPECT_EQ(settled[d], 1);
    gm->popboxui->BtnClickEvent(0);
    runner->Update();
    EXPECT_EQ(settled[d], 1);  // d is not settled again
    EXPECT_EQ(settled[d + 1], 1);
    EXPECT_EQ(data->Day, 727921);
}

TEST_F(TurnBasedTest, BlockingScreensHaltWithoutSteppingEvents) {
    FakeScreen exam, card;
    gm->RegisterScreen(ScreenId_KaoShiUI, &exam);
    gm->RegisterScreen(ScreenId_ChengJiDanUI, &card);
    // The two screens are tried one after the other on the same world. Each pass starts the year
    // by hand and runs it to the end, so the second pass begins a year later; settled is cleared
    // to drop the days of the first.
    for (FakeScreen* s : {&exam, &card}) {
        SCOPED_TRACE(s == &exam ? "exam" : "card");
        runner->ResetUpdateRecord();
        runner->isBegin = true;
        settled.clear();
        s->showing = true;
        int day = data->Day;
        runner->Update();
        EXPECT_EQ(data->Day, day);
        EXPECT_TRUE(settled.empty());
        // Hiding the screen is all it takes to go on: the next Update runs the year through
        // without a new start.
        s->showing = false;
        runner->Update();
        EXPECT_FALSE(runner->IsBegin());
    }
}

TEST_F(TurnBasedTest, ReadyNextYearDuringARunningYearDoesNothing) {
    int shown = 0;
    // The box on the fourth day leaves the year halted halfway, so that the second ReadyNextYear
    // call meets a running year.
    data->gameEventM->AddGameEvent(std::make_unique<BoxEvent>(727561 + 3, &shown), true);
    ASSERT_TRUE(gm->ReadyNextYear());
    runner->Update();
    runner->isupdateday[200] = true;  // a mark that a second ReadyNextYear would clear
    EXPECT_FALSE(gm->ReadyNextYear());
    EXPECT_TRUE(runner->isupdateday[200]);
    EXPECT_TRUE(runner->IsBegin());
}

TEST_F(TurnBasedTest, SavesOnlyOnDayOneBetweenYearsWithAConfirmedLife) {
    EXPECT_TRUE(gm->SaveGame());
    EXPECT_TRUE(eng::Files::Exists("/vestrama.xml"));
    EXPECT_TRUE(eng::Files::Exists("/vestrama_resport.xml"));
    EXPECT_TRUE(eng::Files::Exists("/vestrama_achieve.xml"));
    EXPECT_NE(gm->savefiletimetext.find("存档耗时: "), std::string::npos);
    // The file just written is removed, so that the Exists check further down can be true only if
    // one of the refused saves wrote it after all.
    eng::Files::Remove("/vestrama.xml");

    runner->isBegin = true;  // a running year
    EXPECT_FALSE(gm->SaveGame());
    runner->isBegin = false;
    data->Day += 1;  // not a first day
    EXPECT_FALSE(gm->SaveGame());
    data->Day -= 1;
    // A new life still on the birth screen is not saved until it is confirmed.
    gm->RandomPlayerInfo();
    EXPECT_FALSE(gm->SaveGame());
    EXPECT_FALSE(eng::Files::Exists("/vestrama.xml"));
    data->ConfirmNewLife();
    EXPECT_TRUE(gm->SaveGame());
}

TEST_F(TurnBasedTest, ABrokenWriteIsReportedAsAFailedSave) {
    // Writing breaks off after a small amount, and SaveGame must pass that failure on as false.
    // Setting -1 lifts the limit, and the next save succeeds, so a failed save does not block
    // later ones.
    eng::Files::SetWriteFailureAfter(10);
    EXPECT_FALSE(gm->SaveGame());
    eng::Files::SetWriteFailureAfter(-1);
    EXPECT_TRUE(gm->SaveGame());
}

TEST_F(TurnBasedTest, LifecycleSaves) {
    eng::LogCapture log;
    eng::Lifecycle::Post(eng::LifeEvent::Pause);
    EXPECT_TRUE(log.Contains("暂停"));
    EXPECT_TRUE(eng::Files::Exists("/vestrama.xml"));
    eng::Files::Remove("/vestrama.xml");
    eng::Lifecycle::Post(eng::LifeEvent::Resume);
    EXPECT_TRUE(log.Contains("运行"));
    // In the middle of a year a pause must not write, by the same rule that SaveGame follows. The
    // earlier file was removed above, so its absence proves that nothing was saved.
    runner->isBegin = true;
    eng::Lifecycle::Post(eng::LifeEvent::Pause);
    EXPECT_FALSE(eng::Files::Exists("/vestrama.xml"));
    runner->isBegin = false;
    FakeScreen load;
    gm->RegisterScreen(ScreenId_LoadUI, &load);
    // Quitting does two things: it calls EndFCM on the loading screen, here the last call that
    // screen gets, and it saves the game.
    eng::Lifecycle::Post(eng::LifeEvent::Quit);
    EXPECT_EQ(load.calls.back(), "EndFCM");
    EXPECT_TRUE(eng::Files::Exists("/vestrama.xml"));
    EXPECT_TRUE(log.Contains("游戏退出了！！"));
}

// Uses a plain TEST and not the fixture, because SetUp would create and confirm a life. Here the
// manager exists but holds no game, and a pause must not write an empty one.
TEST(TurnBasedLoadingTest, BackgroundBeforeAGameIsOpenedWritesNothing) {
    CoreTestEnv env;
    GameManager gm;
    eng::Lifecycle::Post(eng::LifeEvent::Pause);
    EXPECT_FALSE(eng::Files::Exists("/vestrama.xml"));
    EXPECT_FALSE(eng::Files::Exists("/vestrama_resport.xml"));
}

TEST_F(TurnBasedTest, TheYearEndRunsTheMainScreensHooks) {
    FakeScreen func;
    gm->RegisterScreen(ScreenId_FuncUI, &func);
    ASSERT_TRUE(gm->ReadyNextYear());
    runner->Update();
    std::vector<std::string> want = {"FinishNextYear", "UpdateTime", "UpdateReport", "UpdateInfo"};
    // Compares just the last four calls, in order, as the screen may have been called earlier in
    // the year. The year has to have made at least four calls for the start of this range to be
    // valid.
    std::vector<std::string> tail(func.calls.end() - 4, func.calls.end());
    EXPECT_EQ(tail, want);
}
