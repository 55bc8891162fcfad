/*
 * Runs the HTTP client against small servers on the loopback interface, so no outside network is
 * needed. A request is started with Http::Get, and its callback comes from FrameLoop::RunFrame, so
 * a test must keep running frames to get an answer. Most tests go through GetAndWait, which also
 * checks the rules common to all requests: no callback inside Get, at most one callback, and
 * nothing active afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "SelfSignedTlsServer.h"
#include "support/LoopbackHttpServer.h"

using namespace eng;
using testsupport::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

namespace {

// Drives the frame loop until the request has called back (or `limit` passed).
std::optional<HttpResponse> GetAndWait(const std::string& url, float timeout, double limit = 10.0,
                                       double* took = nullptr) {
    // Stays empty if the limit passes without an answer, which callers catch with ASSERT_TRUE
    // before they read the response.
    std::optional<HttpResponse> got;
    int calls = 0;
    auto start = std::chrono::steady_clock::now();
    Http::Get(url, timeout, [&](const HttpResponse& r) {
        got = r;
        ++calls;
    });
    // Even a request that fails at once, such as a refused scheme, must wait for a frame, so
    // callers may finish their own set-up after Get.
    EXPECT_FALSE(got.has_value()) << "never inside Get";
    while (!got && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < limit) {
        FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (took) *took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Extra frames give a wrong second callback the chance to show up before the calls are
    // counted.
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame();
    EXPECT_LE(calls, 1) << "called back once";
    EXPECT_EQ(Http::ActiveCount(), 0u);
    return got;
}

const char* kDate = "Sun, 06 Nov 1994 08:49:37 GMT";

} // namespace

TEST(Http, OkAnswerWithDateHeader) {
    LoopbackHttpServer server(Reply::Raw(std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate +
                          "\r\nX-Mixed-Case: v\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello"));
    auto r = GetAndWait(server.Url(), 3.0f);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->transportOk);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(r->Ok());
    EXPECT_EQ(r->body, "hello");
    // Header names compare without regard to case.
    EXPECT_EQ(r->Header("DATE"), kDate);
    EXPECT_EQ(r->Header("date"), kDate);
    EXPECT_TRUE(r->HasHeader("x-mixed-case"));
    EXPECT_EQ(r->Header("X-MIXED-CASE"), "v");
    EXPECT_FALSE(r->HasHeader("Missing"));
    EXPECT_EQ(r->Header("Missing"), "");
    EXPECT_EQ(ParseRfc1123(r->Header("DATE")), (DateTime{1994, 11, 6, 8, 49, 37}));
}

TEST(Http, ServerErrorIsAFailureWithReadableHeaders) {
    LoopbackHttpServer server(Reply::Raw(std::string("HTTP/1.1 500 Internal Server Error\r\nDate: ") + kDate +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    auto r = GetAndWait(server.Url(), 3.0f);
    ASSERT_TRUE(r);
    // transportOk says only that an answer arrived; Ok also depends on the status, so a 500 has
    // the first without the second.
    EXPECT_TRUE(r->transportOk);
    EXPECT_EQ(r->status, 500);
    EXPECT_FALSE(r->Ok());
    EXPECT_EQ(r->Header("Date"), kDate);
}

TEST(Http, SilentServerFailsAfterTheTimeout) {
    LoopbackHttpServer server(Reply::Silent());
    double took = 0;
    // The request times out after 0.3 seconds, while the 10 second limit only keeps a hanging
    // client from blocking the test run.
    auto r = GetAndWait(server.Url(), 0.3f, 10.0, &took);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->transportOk);
    EXPECT_FALSE(r->Ok());
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
    // A little under 0.3 to allow for timer slack; a client that gave up at once would still fail
    // here.
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 3.0);
}

TEST(Http, ConnectionRefused) {
    // A port with no listener, so the connection is refused and does not run into the timeout.
    int port = LoopbackHttpServer::ClosedPort();
    auto r = GetAndWait("http://127.0.0.1:" + std::to_string(port) + "/", 3.0f);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->transportOk);
    EXPECT_FALSE(r->Ok());
    EXPECT_FALSE(r->error.empty());
}

TEST(Http, GarbageAnswerFails) {
    LoopbackHttpServer server(Reply::Raw("this is not http at all\r\n\r\n"));
    auto r = GetAndWait(server.Url(), 3.0f);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok());
}

TEST(Http, NonHttpSchemesAreRefused) {
    // A local file that normally exists, so a client that followed the scheme would return a body.
    auto r = GetAndWait("file:///etc/passwd", 1.0f);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok());
    EXPECT_TRUE(r->body.empty());
}

TEST(Http, ParallelRequestsAndCancel) {
    LoopbackHttpServer ok(Reply::Raw(std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate + "\r\nContent-Length: 0\r\n\r\n"));
    LoopbackHttpServer silent(Reply::Silent());
    int done = 0;
    // All four are started before any frame runs, so they are in flight together. Adding the bool
    // counts only the successful answers.
    for (int i = 0; i < 4; ++i) Http::Get(ok.Url(), 3.0f, [&](const HttpResponse& r) { done += r.Ok(); });
    auto start = std::chrono::steady_clock::now();
    while (done < 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(done, 4);
    bool called = false;
    Http::Get(silent.Url(), 5.0f, [&](const HttpResponse&) { called = true; });
    FrameLoop::RunFrame();
    EXPECT_EQ(Http::ActiveCount(), 1u);
    // Cancelling drops the request without calling back; the frame after it would deliver a
    // callback that was already queued.
    Http::CancelAll();
    EXPECT_EQ(Http::ActiveCount(), 0u);
    FrameLoop::RunFrame();
    EXPECT_FALSE(called);
}

TEST(Http, RedirectIsFollowedAndFinalHeadersKept) {
    LoopbackHttpServer target(Reply::Raw(std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate + "\r\nContent-Length: 2\r\n\r\nok"));
    LoopbackHttpServer hop(Reply::Raw("HTTP/1.1 302 Found\r\nLocation: " + target.Url("/home") +
                       "\r\nDate: Mon, 07 Nov 1994 00:00:00 GMT\r\nX-Hop: 1\r\nContent-Length: 0\r\n\r\n"));
    auto r = GetAndWait(hop.Url(), 3.0f);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Ok());
    EXPECT_EQ(r->body, "ok");
    // Both hops send a Date, so this shows that the headers of the redirect are dropped and not
    // merged with the final ones.
    EXPECT_EQ(r->Header("Date"), kDate);
    EXPECT_FALSE(r->HasHeader("X-Hop"));
    EXPECT_EQ(target.Requests(), 1);
}

TEST(Http, UnverifiedTlsPeerIsRefused) {
    svc_test::SelfSignedTlsServer server;
    auto r = GetAndWait(server.Url(), 3.0f);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->transportOk);
    EXPECT_FALSE(r->Ok());
    EXPECT_EQ(r->status, 0);
    EXPECT_TRUE(r->headers.empty());
    // The client must break off during the handshake, before any request is sent, so the server
    // never sees one completed.
    EXPECT_EQ(server.HandshakesDone(), 0);
    EXPECT_NE(r->error.find("certificate"), std::string::npos) << r->error;
}
