// The toast: 1.5 s after the last Show, restarted by every Show.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "ui/LogUI.h"

namespace {
// The 1e-9 absorbs rounding: 1.4 s must be 28 frames of 0.05 s, and a running sum that ends a hair
// below 1.4 would otherwise add a 29th.
void RunFor(double seconds) {
    // small frames of game time
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
        // The clock moves before the tick, so a timer that falls due in this frame is seen in this
        // frame.
        eng::Clock::Advance(0.05);
        eng::Scheduler::Tick();
    }
}
}  // namespace

class LogUITest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::UseVirtual(true);
        eng::Scheduler::Clear();
    }
    void TearDown() override {
        // The scheduler is shared by the whole process, so a hide still waiting at the end of one
        // test must not run in the next.
        eng::Scheduler::Clear();
        eng::Clock::UseVirtual(false);
    }
};

TEST_F(LogUITest, HidesOneAndAHalfSecondsAfterShow) {
    LogUI toast;
    toast.Init();
    EXPECT_FALSE(toast.IsShowIng());
    toast.Show("存款不足", LogType_error);
    EXPECT_TRUE(toast.IsShowIng());
    EXPECT_EQ(toast.desText, "存款不足");
    RunFor(1.4);
    EXPECT_TRUE(toast.IsShowIng());
    // 1.4 s and 1.6 s stand on either side of the 1.5 s limit, so the test does not depend on
    // which frame lands exactly on it.
    RunFor(0.2);
    EXPECT_FALSE(toast.IsShowIng());
}

TEST_F(LogUITest, SecondToastReplacesTheTextAndRestartsTheTime) {
    LogUI toast;
    toast.Show("first", LogType_good);
    RunFor(1.0);
    // The first hide was due at 1.5 s; this Show moves it to 2.5 s, counted from the first one.
    toast.Show("second", LogType_error);
    EXPECT_EQ(toast.desText, "second");
    RunFor(1.0);  // 2.0 s after the first: the first timer would have hidden it
    EXPECT_TRUE(toast.IsShowIng());
    RunFor(0.6);  // 1.6 s after the second
    EXPECT_FALSE(toast.IsShowIng());
}

TEST_F(LogUITest, BothKindsBehaveAlike) {
    for (LogType t : {LogType_good, LogType_error}) {
        LogUI toast;
        toast.Show("", t);
        EXPECT_TRUE(toast.IsShowIng());
        RunFor(1.6);
        EXPECT_FALSE(toast.IsShowIng());
    }
}

TEST_F(LogUITest, DestroyedToastLeavesNoPendingHide) {
    {
        // The inner scope ends the toast's life while its hide is still ahead.
        LogUI toast;
        toast.Show("x", LogType_good);
    }
    RunFor(2.0);  // would reach a dead toast without the kill in its destructor
    SUCCEED();
}

#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "support/TestDriver.h"

TEST(LogUILayoutTest, DrawsOnItsLayout) {
    eng::TestDriver t;
    // This test is outside the fixture, so it clears the scheduler itself, here and at its end.
    eng::Scheduler::Clear();
    eng::Node* root = eng::LoadLayout("log", t.Root());
    LogUI toast;
    ASSERT_TRUE(toast.BindNode(root));
    toast.Init();
    EXPECT_FALSE(root->ActiveSelf());
    toast.Show("体力不足～～", LogType_error);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->Find("pill/desText")->Get<eng::Text>()->GetText(), "体力不足～～");
    t.Seconds(1.6);
    EXPECT_FALSE(root->ActiveSelf());
    eng::Scheduler::Clear();
}
