// The window app runs headless (offscreen video) for a few frames and closes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/App.h"
#include "engine/Lifecycle.h"
#include "engine/render/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SampleScreen.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace eng;

TEST(UiApp, RunsFramesHeadlessAndQuits) {
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    std::vector<LifeEvent> seen;
    int token = Lifecycle::Subscribe([&](LifeEvent e) { seen.push_back(e); });
    {
        // The inner block destroys the App before the checks that follow it, such as
        // Canvas::Main() being null again.
        App app;
        App::Options o;
        o.frames = 5;
        ASSERT_TRUE(app.Init(o));
        EXPECT_EQ(app.GetCanvas().ScreenWidth(), 540);
        EXPECT_EQ(app.GetCanvas().ScreenHeight(), 960);
        EXPECT_EQ(Canvas::Main(), &app.GetCanvas());
        Node* s = BuildSampleScreen(app.GetCanvas().Root());
        int frames = 0;
        app.onFrame = [&] { ++frames; };
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.FramesRun(), 5);
        EXPECT_EQ(frames, 5);
    }
    // The callback writes to seen by reference, so it must be gone before seen is.
    Lifecycle::Unsubscribe(token);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), LifeEvent::Quit);
    EXPECT_EQ(Canvas::Main(), nullptr);
}

TEST(UiApp, AQuitRequestFromTheGameEndsTheLoopAndPostsQuitOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    int quits = 0;
    // Adds 1 for Quit and 0 for other events, so a second Quit would show as 2.
    int token = Lifecycle::Subscribe([&](LifeEvent e) { quits += e == LifeEvent::Quit; });
    {
        App app;
        App::Options o;
        // High enough not to end the run itself, yet a lost request still fails the test instead
        // of hanging it.
        o.frames = 1000;
        ASSERT_TRUE(app.Init(o));
        app.onFrame = [&] {
            // Asked for when the count reads 2, the quit ends the loop at 3, far short of the
            // limit.
            if (app.FramesRun() == 2) Lifecycle::RequestQuit();
        };
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.FramesRun(), 3);
    }
    Lifecycle::Unsubscribe(token);
    EXPECT_EQ(quits, 1);
    // Asked with no App alive: a request left standing would still be there for the next test.
    EXPECT_FALSE(Lifecycle::QuitRequested());
}

TEST(UiApp, BadCommandLinesAreRefused) {
    // An empty third string marks a two-argument line: "--bogus" is passed with a count of 2, the
    // others with 3.
    const char* cases[][3] = {{"lifegame", "--frames", "x"}, {"lifegame", "--size", "wide"}, {"lifegame", "--bogus", ""}};
    for (auto& c : cases) {
        App app;
        char* argv[3] = {const_cast<char*>(c[0]), const_cast<char*>(c[1]), const_cast<char*>(c[2])};
        EXPECT_FALSE(app.Init(c[2][0] ? 3 : 2, argv)) << c[1];
    }
}

}  // namespace
