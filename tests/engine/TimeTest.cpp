/*
 * Checks calendar arithmetic and date texts against fixed tables, then the scheduler and frame
 * loop in virtual time. Those tests register work, move the clock by chosen amounts with Step, and
 * compare what ran and in which order. Clock, Scheduler and FrameLoop are static and shared by all
 * tests, so the fixture empties the latter two before and after each test and puts the real clock
 * back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

using namespace eng;

namespace {
// Virtual clock and an empty scheduler for the life of a test.
struct TimeVirtualClock : ::testing::Test {
    void SetUp() override {
        Clock::UseVirtual(true);
        Scheduler::Clear();
        FrameLoop::ClearCallbacks();
    }
    void TearDown() override {
        Scheduler::Clear();
        FrameLoop::ClearCallbacks();
        Clock::UseVirtual(false);
    }
    // Advances the clock, then runs one frame.
    void Step(double seconds) {
        // The clock moves first, so work that falls due within these seconds runs in this very
        // frame. Step(0) runs a frame with no time passing.
        Clock::Advance(seconds);
        FrameLoop::RunFrame();
    }
};
} // namespace

TEST(TimeDates, CalendarArithmetic) {
    struct Case {
        DateTime d;
        int64_t seconds;
        int weekday;
    };
    // Seconds count from the start of year 1, a Monday, and weekdays run from 1 for Monday to 7
    // for Sunday. For 1970, 719162 days leave 3 after whole weeks, and 1 + 3 gives 4, Thursday.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0, 1},
        {{1970, 1, 1, 0, 0, 0}, 719162LL * 86400, 4},
        {{1994, 11, 6, 8, 49, 37}, 62919708577LL, 7},
        {{2000, 2, 29, 0, 0, 0}, 63087379200LL, 2},
        {{2022, 1, 1, 0, 0, 0}, 63776592000LL, 6},
        {{9999, 12, 31, 23, 59, 59}, 315537897599LL, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.d.ToSeconds(), c.seconds) << c.d.year;
        EXPECT_EQ(DateTime::FromSeconds(c.seconds), c.d) << c.d.year;
        EXPECT_EQ(c.d.DayOfWeek(), c.weekday) << c.d.year;
    }
    // An hour reaches 29 February and the other 24 pass it, landing on 1 March.
    DateTime leap{2024, 2, 28, 23, 0, 0};
    EXPECT_EQ(leap.AddSeconds(3600 * 25), (DateTime{2024, 3, 1, 0, 0, 0}));
    // 1900 divides by 100 but not by 400, so it has no 29 February, unlike 2000 in the table.
    DateTime noLeap{1900, 2, 28, 12, 0, 0};
    EXPECT_EQ(noLeap.AddSeconds(86400), (DateTime{1900, 3, 1, 12, 0, 0}));
}

TEST(TimeDates, ParsesRfc1123Dates) {
    struct Case {
        const char* text;
        bool ok;
        DateTime utc;
    };
    // The result is UTC, so the offset is subtracted: 08:49:37 +0800 becomes 00:49:37, and 23:30
    // -0100 on 31 December becomes 00:30 in the next year. Letter case is free, but a missing
    // zone, a trailing space or a short field is refused.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", true, {1994, 11, 6, 8, 49, 37}},
        {"Sun, 06 Nov 1994 08:49:37 +0000", true, {1994, 11, 6, 8, 49, 37}},
        {"Sun, 06 Nov 1994 08:49:37 +00:00", true, {1994, 11, 6, 8, 49, 37}},
        {"Sun, 06 Nov 1994 08:49:37 +0800", true, {1994, 11, 6, 0, 49, 37}},
        {"Sat, 31 Dec 2022 23:30:00 -0100", true, {2023, 1, 1, 0, 30, 0}},
        {"Thu, 29 Feb 2024 12:00:00 GMT", true, {2024, 2, 29, 12, 0, 0}},
        {"sun, 06 nov 1994 08:49:37 gmt", true, {1994, 11, 6, 8, 49, 37}},
        {"Mon, 06 Nov 1994 08:49:37 GMT", false, {}},   // weekday does not fit
        {"Sun, 6 Nov 1994 08:49:37 GMT", false, {}},    // one-digit day
        {"Sun, 06 Nov 94 08:49:37 GMT", false, {}},
        {"Sun, 06 Xyz 1994 08:49:37 GMT", false, {}},
        {"Fri, 29 Feb 2023 12:00:00 GMT", false, {}},   // no such day
        {"Sun, 06 Nov 1994 24:00:00 GMT", false, {}},
        {"Sun, 06 Nov 1994 08:49:37", false, {}},
        {"Sun, 06 Nov 1994 08:49:37 GMT ", false, {}},
        {"Sun, 06 Nov 1994 08:49:37 UTC", false, {}},
        {"Sunday, 06-Nov-94 08:49:37 GMT", false, {}},
        {"", false, {}},
        {"garbage", false, {}},
    };
    for (const Case& c : cases) {
        auto r = ParseRfc1123(c.text);
        EXPECT_EQ(r.has_value(), c.ok) << c.text;
        // A text accepted by mistake is already reported above, and a refused one has no value to
        // read.
        if (r && c.ok) {
            EXPECT_EQ(*r, c.utc) << c.text;
        }
    }
    // One-digit fields must come out padded to two digits, since the parser refuses them
    // otherwise.
    DateTime t{2026, 12, 29, 5, 4, 3};
    EXPECT_EQ(FormatRfc1123(t), "Tue, 29 Dec 2026 05:04:03 GMT");
    EXPECT_EQ(ParseRfc1123(FormatRfc1123(t)), t);
}

TEST(TimeDates, TicksCountFromYearOneLocal) {
    int64_t ticks = NowTicks();
    int64_t local = NowLocal().ToSeconds();
    // A tick is a ten-millionth of a second. The two readings are taken at different moments,
    // hence the tolerance.
    EXPECT_NEAR(static_cast<double>(ticks / 10000000), static_cast<double>(local), 2.0);
    EXPECT_GT(ticks, (DateTime{2020, 1, 1}).ToSeconds() * 10000000LL);
    int64_t utc = NowUtc().ToSeconds();
    // Local time is at most 14 hours from UTC; the extra minute allows for the time between the
    // readings.
    EXPECT_LE(std::llabs(local - utc), 14 * 3600 + 60);
}

TEST_F(TimeVirtualClock, ClockAndStopwatch) {
    double t0 = Clock::Now();
    Stopwatch sw;
    Clock::Advance(1.25);
    EXPECT_DOUBLE_EQ(Clock::Now(), t0 + 1.25);
    EXPECT_EQ(sw.ElapsedMilliseconds(), 1250);
    Clock::Advance(-5);  // the clock never runs backwards
    EXPECT_DOUBLE_EQ(Clock::Now(), t0 + 1.25);
    sw.Restart();
    EXPECT_EQ(sw.ElapsedMilliseconds(), 0);
    uint64_t frames = Clock::FrameCount();
    Step(0.5);
    Step(0.25);
    EXPECT_EQ(Clock::FrameCount(), frames + 2);
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Clock::FrameTime(), Clock::Now());
    Clock::UseVirtual(false);
    // The virtual steps add up to 1.25 + 0.5 + 0.25 = 2.0 seconds, and the real clock must carry
    // on from there.
    EXPECT_GE(Clock::Now(), t0 + 2.0);  // back to real time without a jump back
    Clock::UseVirtual(true);
}

TEST_F(TimeVirtualClock, NextFrameRunsOnTheFollowingTick) {
    std::vector<std::string> log;
    Scheduler::NextFrame([&] {
        log.push_back("a");
        // Asked for while a tick is running, so it waits for the next one. Otherwise a task that
        // keeps rescheduling itself would never let the tick end.
        Scheduler::NextFrame([&] { log.push_back("c"); });
    });
    Scheduler::NextFrame([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(TimeVirtualClock, AfterWaitsForItsDelay) {
    int ran = 0;
    Scheduler::After(0.5f, [&] { ++ran; });
    Step(0.4);
    EXPECT_EQ(ran, 0);
    // 0.4 + 0.1 just reaches the delay, and that is enough to be due.
    Step(0.1);
    EXPECT_EQ(ran, 1);
    Step(1);
    EXPECT_EQ(ran, 1);
    Scheduler::After(0, [&] { ++ran; });
    Step(0);
    EXPECT_EQ(ran, 2);
}

TEST_F(TimeVirtualClock, SequenceStepsInOrderAndOnTime) {
    std::vector<std::string> log;
    Scheduler::NewSequence()
        .Callback([&] { log.push_back("start"); })
        .Interval(1.0f)
        .Callback([&] { log.push_back("one"); })
        .Interval(0.5f)
        .Callback([&] { log.push_back("half"); })
        .SetId("seq")
        .Play();
    EXPECT_TRUE(log.empty());  // nothing inside Play
    Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Stops a hundredth short of the first interval, and the next step completes it. The second
    // interval is approached the same way, as 0.49 + 0.01.
    Step(0.99);
    EXPECT_EQ(log.size(), 1u);
    Step(0.01);
    EXPECT_EQ(log.back(), "one");
    Step(0.49);
    EXPECT_EQ(log.size(), 2u);
    Step(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "one", "half"}));
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
    EXPECT_EQ(Scheduler::Kill("seq"), 0);  // finished: nothing left to kill
}

TEST_F(TimeVirtualClock, TheNextDueTimeCoversTasksAndSequenceSteps) {
    EXPECT_LT(Scheduler::SecondsToNextDue(), 0);  // nothing waits
    Scheduler::After(2.0f, [] {});
    EXPECT_NEAR(Scheduler::SecondsToNextDue(), 2.0, 1e-6);
    Scheduler::NewSequence().Interval(0.5f).Callback([] {}).Play();
    // The nearer of the two counts: 0.5 from the sequence, not 2.0 from the task.
    EXPECT_NEAR(Scheduler::SecondsToNextDue(), 0.5, 1e-6);
    Step(0.2);
    EXPECT_NEAR(Scheduler::SecondsToNextDue(), 0.3, 1e-6);
    Step(0.3);  // the interval ends and its callback runs in the same tick
    // Only the task is left, with 2.0 - 0.2 - 0.3 seconds to go.
    EXPECT_NEAR(Scheduler::SecondsToNextDue(), 1.5, 1e-6);
    Scheduler::NextFrame([] {});
    EXPECT_EQ(Scheduler::SecondsToNextDue(), 0);
    Step(0);
    Step(1.6);  // past the two-second task
    EXPECT_LT(Scheduler::SecondsToNextDue(), 0);
}

TEST_F(TimeVirtualClock, LongFrameRunsEveryDueStep) {
    int n = 0;
    Scheduler::NewSequence().Interval(0.1f).Callback([&] { ++n; }).Interval(0.1f).Callback([&] { ++n; }).Play();
    Step(0);
    // One frame spans both intervals, so the time left after the first must carry over to the
    // second instead of waiting for another frame.
    Step(5);
    EXPECT_EQ(n, 2);
}

TEST_F(TimeVirtualClock, KilledSequenceNeverRunsItsRemainingSteps) {
    std::vector<std::string> log;
    auto make = [&](const std::string& id, const std::string& tag) {
        Scheduler::NewSequence()
            .Interval(1.0f)
            .Callback([&log, tag] { log.push_back(tag + "1"); })
            .Interval(1.0f)
            .Callback([&log, tag] { log.push_back(tag + "2"); })
            .SetId(id)
            .Play();
    };
    make("box", "a");
    make("box", "b");
    make("other", "c");
    Step(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}));
    // Both sequences share the id, so one call ends two and returns that number; a repeat finds
    // none.
    EXPECT_EQ(Scheduler::Kill("box"), 2);
    EXPECT_EQ(Scheduler::Kill("box"), 0);
    EXPECT_EQ(Scheduler::Kill("nobody"), 0);
    // Only the third sequence still has a step to run, so a2 and b2 must be missing.
    Step(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "c2"}));

    // Killed before its first step: nothing at all runs.
    log.clear();
    make("early", "d");
    EXPECT_EQ(Scheduler::Kill("early"), 1);
    Step(5.0);
    Step(5.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TimeVirtualClock, SequenceKilledFromItsOwnCallbackStops) {
    std::vector<int> log;
    Scheduler::NewSequence()
        .Callback([&] {
            log.push_back(1);
            // The next callback has no interval before it and would run in this same tick, so the
            // kill must take effect between two steps, not just between frames.
            Scheduler::Kill("self");
        })
        .Callback([&] { log.push_back(2); })
        .SetId("self")
        .Play();
    Step(0);
    Step(1);
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(TimeVirtualClock, ClearDuringATickStopsEverything) {
    int later = 0;
    // Tasks run in the order they were added, so this clears the scheduler while the two entries
    // below are still due in the same tick.
    Scheduler::NextFrame([] { Scheduler::Clear(); });
    Scheduler::NextFrame([&] { ++later; });
    Scheduler::NewSequence().Callback([&] { ++later; }).Play();
    Step(0);
    Step(1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(TimeVirtualClock, ThrowingTaskIsLoggedAndOthersRun) {
    int ran = 0;
    Scheduler::NextFrame([] { throw std::runtime_error("boom"); });
    Scheduler::NextFrame([&] { ++ran; });
    // Must exist before the frame runs, so that it catches the message logged there.
    LogCapture cap;
    Step(0);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(cap.Contains("boom"));
}

TEST_F(TimeVirtualClock, FrameLoopOrderAndTokens) {
    std::vector<std::string> log;
    uint64_t before = Clock::FrameCount();
    // Declared before the first callback so that its lambda can hold a reference; the real token
    // is filled in below, before any frame runs.
    int b = 0;
    int a = FrameLoop::Add([&] {
        log.push_back("a");
        EXPECT_EQ(Clock::FrameCount(), before + 1) << "clock first";
        FrameLoop::Remove(b);  // removed during the frame: b does not run
        // Added in the middle of a frame, so it must wait for the following one.
        FrameLoop::Add([&] { log.push_back("late"); });
    });
    b = FrameLoop::Add([&] { log.push_back("b"); });
    EXPECT_NE(a, b);
    EXPECT_NE(a, 0);
    // Registered last but logged first, because scheduled tasks run before the frame callbacks.
    Scheduler::NextFrame([&] { log.push_back("task"); });
    FrameLoop::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"task", "a"}));
    FrameLoop::Remove(a);
    FrameLoop::Remove(12345);  // unknown: ignored
    log.clear();
    FrameLoop::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    EXPECT_EQ(FrameLoop::CallbackCount(), 1u);
}
