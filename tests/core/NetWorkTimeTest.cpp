// The network clock against servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GameManagerTestEnv.h"
#include "core/NetWorkTime.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "support/LoopbackHttpServer.h"

using testsupport::LoopbackHttpServer;

namespace {

// In UTC+8 these read 6 Nov 16:49:37 and 7 Nov 18:00:00, so the loginTime a test finds tells which
// server's answer was taken.
const char* kDateA = "Sun, 06 Nov 1994 08:49:37 GMT";
const char* kDateB = "Mon, 07 Nov 1994 10:00:00 GMT";

// A list rather than a single value, so that a second report of the same round would show up in
// the comparison.
struct Round {
    std::vector<TimeState> results;
};

// Runs frames until the round reported and every request finished (or 8 s).
void RunUntilSettled(NetWorkTime& clock, Round& round) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < until) {
        eng::FrameLoop::RunFrame();
        // A result alone does not end the wait: requests to slower servers may still be open, and
        // their answers have to run through before the checks. After 8 s the loop ends without an
        // error of its own and leaves it to the caller's checks.
        if (!round.results.empty() && eng::Http::ActiveCount() == 0 && eng::Scheduler::PendingCount() == 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // a few more frames: nothing may be reported twice
    for (int i = 0; i < 5; ++i) eng::FrameLoop::RunFrame();
}

// The addresses and the callback are set before InitTime because a round can report from inside
// that call, as it does for an empty list. The callback is set again for each round, since a
// reported success leaves it empty. It holds round by reference, so round must outlive the
// requests.
void Start(NetWorkTime& clock, Round& round, const std::vector<std::string>& urls) {
    clock.timeUrls = urls;
    clock.onNetWorkTimeDelCallBack = [&round](TimeState s) { round.results.push_back(s); };
    clock.InitTime();
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
size_t CountContaining(const eng::LogCapture& log, const std::string& part) {
    size_t n = 0;
    for (const std::string& l : log.lines())
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace

class NetWorkTimeTest : public ::testing::Test {
protected:
    // Declared before the server, so it is set up first and torn down last. Each test gets its own
    // server with an empty reply table.
    CoreTestEnv env;
    LoopbackHttpServer server;
};

TEST_F(NetWorkTimeTest, FirstGoodAnswerWinsAndIsReportedOnce) {
    server.Set("/a", {200, kDateA, 0, false});
    // The other three carry a different date and come 300 ms later, so a late answer that
    // overwrote the first would change loginTime.
    server.Set("/b", {200, kDateB, 300, false});
    server.Set("/c", {200, kDateB, 300, false});
    server.Set("/d", {200, kDateB, 300, false});
    NetWorkTime clock;
    Round round;
    Start(clock, round, {server.Url("/a"), server.Url("/b"), server.Url("/c"), server.Url("/d")});
    RunUntilSettled(clock, round);
    ASSERT_EQ(round.results, std::vector<TimeState>{state_success});
    EXPECT_TRUE(clock.isGetTime);
    EXPECT_EQ(clock.loginTime, (eng::DateTime{1994, 11, 6, 16, 49, 37}));
    // The callback is dropped once the result is out, which leaves a late answer nothing to report
    // to.
    EXPECT_FALSE(clock.onNetWorkTimeDelCallBack);
}

TEST_F(NetWorkTimeTest, ThreeFailuresThenASuccess) {
    eng::LogCapture log;
    server.Set("/err", {500, kDateB, 0, false});  // an error status with a Date header fails
    server.Set("/nodate", {200, "", 0, false});
    server.Set("/drop", {200, "", 0, true});
    // The 400 ms put the good answer behind the three failures, so the count gets to 3/4 before
    // the round succeeds.
    server.Set("/ok", {200, kDateA, 400, false});
    NetWorkTime clock;
    Round round;
    Start(clock, round, {server.Url("/err"), server.Url("/nodate"), server.Url("/drop"), server.Url("/ok")});
    RunUntilSettled(clock, round);
    ASSERT_EQ(round.results, std::vector<TimeState>{state_success});
    EXPECT_EQ(clock.loginTime, (eng::DateTime{1994, 11, 6, 16, 49, 37}));
    EXPECT_TRUE(log.Contains("失败次数 : 1/4"));
    EXPECT_TRUE(log.Contains("失败次数 : 2/4"));
    EXPECT_TRUE(log.Contains("失败次数 : 3/4"));
    EXPECT_TRUE(log.Contains("DATE is null"));
    EXPECT_TRUE(log.Contains("server time orror : "));
    EXPECT_FALSE(log.Contains("全部失败"));
}

TEST_F(NetWorkTimeTest, FourFailuresReportFailOnceAndARetryStartsANewRound) {
    eng::LogCapture log;
    // Four different ways to fail: an error status despite a valid Date, a Date that does not
    // parse, a closed connection, and a success status without a Date.
    server.Set("/err", {404, kDateA, 0, false});
    server.Set("/bad", {200, "not a date", 0, false});
    server.Set("/drop", {200, "", 0, true});
    server.Set("/nodate", {204, "", 0, false});
    NetWorkTime clock;
    Round round;
    std::vector<std::string> urls = {server.Url("/err"), server.Url("/bad"), server.Url("/drop"),
                                     server.Url("/nodate")};
    Start(clock, round, urls);
    RunUntilSettled(clock, round);
    ASSERT_EQ(round.results, std::vector<TimeState>{state_fail});
    EXPECT_FALSE(clock.isGetTime);
    // A failed round leaves loginTime at its default value.
    EXPECT_EQ(clock.loginTime, eng::DateTime{});
    EXPECT_EQ(CountContaining(log, "全部失败 : 4/4"), 1u);

    // The retry: the count starts again at 0 and one good site is enough.
    server.Set("/bad", {200, kDateA, 0, false});
    Round retry;
    Start(clock, retry, urls);
    RunUntilSettled(clock, retry);
    EXPECT_EQ(retry.results, std::vector<TimeState>{state_success});
    // Three of the four sites still fail in the retry. Had the count gone on from the first
    // round's 4, it would end above 3.
    EXPECT_EQ(clock.curReqCount, 3);
}

TEST(NetWorkTimeGmtTest, Conversions) {
    eng::Log::SetQuiet(true);
    struct Case {
        const char* text;
        eng::DateTime want;
    };
    // "GMT", "gmt" and "+0000" all mark a time that is moved 8 hours ahead. Text without a
    // readable date gives a default DateTime, even when it ends in GMT.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", {1994, 11, 6, 16, 49, 37}},
        {"Sat, 31 Dec 2022 20:00:00 GMT", {2023, 1, 1, 4, 0, 0}},  // past midnight in UTC+8
        {"Sun, 06 Nov 1994 08:49:37 +0000", {1994, 11, 6, 16, 49, 37}},
        {"Sun, 06 Nov 1994 08:49:37 gmt", {1994, 11, 6, 16, 49, 37}},
        {"garbage GMT", {}},
        {"", {}},
        {"2022-01-05 10:20:30", {2022, 1, 5, 10, 20, 30}},  // a general date, not shifted
    };
    for (const Case& c : cases) EXPECT_EQ(NetWorkTime::GMT2Local(c.text), c.want) << c.text;
}

TEST(NetWorkTimeClockTest, CurrentTimeFollowsRealTimeNotTheDeviceClock) {
    eng::Clock::UseVirtual(true);
    NetWorkTime clock;
    clock.loginTime = eng::DateTime{2022, 3, 4, 23, 59, 55};
    clock.gamebegintime = eng::Clock::RealtimeSinceStartup();
    // Current time is loginTime plus the real time passed since gamebegintime: 23:59:55 + 10 s is
    // 00:00:05 on the next day. GetDay(1) counts from that new day, the 5th, and gives midnight of
    // the 6th.
    eng::Clock::Advance(10.0);
    EXPECT_EQ(clock.GetCurrentTime(), (eng::DateTime{2022, 3, 5, 0, 0, 5}));
    EXPECT_EQ(clock.GetDay(1), (eng::DateTime{2022, 3, 6, 0, 0, 0}));
    // The switch belongs to the whole process, so it is put back for the tests that follow.
    eng::Clock::UseVirtual(false);
}

TEST(NetWorkTimeClockTest, AddressesAreExactlyTheConfiguredList) {
    CoreTestEnv env;
    // One and five addresses, either side of the four used above: a list must be neither filled up
    // nor cut to a fixed size.
    const std::vector<std::vector<std::string>> lists = {
        {"https://a.example"},
        {"https://a.example", "https://b.example", "https://c.example", "https://d.example", "https://e.example"},
    };
    for (const auto& list : lists) {
        // Starts from the current settings, so only the server list changes.
        eng::Settings s = eng::Settings::Get();
        s.dateServers = list;
        eng::Settings::Set(s);
        NetWorkTime clock;
        clock.Init();
        EXPECT_EQ(clock.timeUrls, list);
    }
    // An empty list falls back to the default sites, with one log line.
    eng::LogCapture log;
    eng::Settings s = eng::Settings::Get();
    s.dateServers.clear();
    eng::Settings::Set(s);
    // The capture began after the loop above, so the one line counted below comes from this clock.
    NetWorkTime clock;
    clock.Init();
    EXPECT_EQ(clock.timeUrls, eng::Settings::Defaults().dateServers);
    EXPECT_EQ(CountContaining(log, "no date servers configured"), 1u);
}

TEST_F(NetWorkTimeTest, OneServerIsAskedOncePerRoundAndItsFailureFailsTheRound) {
    eng::LogCapture log;
    server.Set("/only", {500, "", 0, false});
    NetWorkTime clock;
    Round round;
    Start(clock, round, {server.Url("/only")});
    RunUntilSettled(clock, round);
    EXPECT_EQ(server.Requests(), 1);
    ASSERT_EQ(round.results, std::vector<TimeState>{state_fail});
    EXPECT_EQ(CountContaining(log, "request time : "), 1u);
    EXPECT_EQ(CountContaining(log, "全部失败 : 1/1"), 1u);
    // The failure that ends a round is logged as the total, not as a numbered failure. With one
    // server the first failure is also the last, so no numbered line appears.
    EXPECT_EQ(CountContaining(log, "失败次数"), 0u);

    // The retry asks the one server once more and takes its answer.
    server.Set("/only", {200, kDateA, 0, false});
    Round retry;
    Start(clock, retry, {server.Url("/only")});
    RunUntilSettled(clock, retry);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(retry.results, std::vector<TimeState>{state_success});
    EXPECT_EQ(clock.loginTime, (eng::DateTime{1994, 11, 6, 16, 49, 37}));
}

TEST_F(NetWorkTimeTest, FiveServersAreAllAskedInOrderAndTheRoundFailsAfterTheFifth) {
    eng::LogCapture log;
    std::vector<std::string> urls;
    for (int i = 1; i <= 5; ++i) {
        std::string path = "/s" + std::to_string(i);
        server.Set(path, {404, "", 0, false});
        urls.push_back(server.Url(path));
    }
    NetWorkTime clock;
    Round round;
    Start(clock, round, urls);
    RunUntilSettled(clock, round);
    EXPECT_EQ(server.Requests(), 5);
    ASSERT_EQ(round.results, std::vector<TimeState>{state_fail});
    std::vector<std::string> asked;
    // "request time : " is 15 characters long, so p + 15 is where the address starts. Comparing
    // the whole list with urls checks the order as well as the number of requests.
    for (const std::string& l : log.lines())
        if (size_t p = l.find("request time : "); p != std::string::npos) asked.push_back(l.substr(p + 15));
    EXPECT_EQ(asked, urls);
    // Failures 1 to 4 are numbered against the list's size; the fifth gives the 5/5 total line
    // instead.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(log.Contains("失败次数 : " + std::to_string(i) + "/5")) << i;
    EXPECT_EQ(CountContaining(log, "全部失败 : 5/5"), 1u);
}

TEST(NetWorkTimeClockTest, AnEmptyListFailsTheRoundAtOnce) {
    eng::Log::SetQuiet(true);
    NetWorkTime clock;
    std::vector<TimeState> results;
    clock.onNetWorkTimeDelCallBack = [&results](TimeState s) { results.push_back(s); };
    // No frame is run here, so the failure has to be reported before InitTime returns.
    clock.InitTime();
    EXPECT_EQ(results, std::vector<TimeState>{state_fail});
}
