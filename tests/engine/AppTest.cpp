// The window app runs headless (offscreen video) for a few frames and closes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Lifecycle.h"
#include "engine/Scheduler.h"
#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "app/SampleScreen.h"

namespace {

using namespace eng;

TEST(App, RunsFramesHeadlessAndQuits) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    std::vector<LifeEvent> seen;
    int token = Lifecycle::Subscribe([&](LifeEvent e) { seen.push_back(e); });
    {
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
    Lifecycle::Unsubscribe(token);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), LifeEvent::Quit);
    EXPECT_EQ(Canvas::Main(), nullptr);
}

TEST(App, AQuitRequestFromTheGameEndsTheLoopAndPostsQuitOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    int quits = 0;
    int token = Lifecycle::Subscribe([&](LifeEvent e) { quits += e == LifeEvent::Quit; });
    {
        App app;
        App::Options o;
        o.frames = 1000;
        ASSERT_TRUE(app.Init(o));
        app.onFrame = [&] {
            if (app.FramesRun() == 2) Lifecycle::RequestQuit();
        };
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.FramesRun(), 3);
    }
    Lifecycle::Unsubscribe(token);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Lifecycle::QuitRequested());
}

// Unsets variables for the life of the object and puts them back after.
class UnsetEnv {
public:
    explicit UnsetEnv(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& n : names_) {
            const char* v = std::getenv(n.c_str());
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n.c_str());
        }
    }
    ~UnsetEnv() {
        for (size_t i = 0; i < names_.size(); ++i)
            if (saved_[i]) setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
    }
private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

TEST(App, WithoutADisplayOnlyAHeadlessRunStarts) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    UnsetEnv noDisplay({"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"});
    {
        LogCapture log;
        App app;
        App::Options o;
        if (app.Init(o)) GTEST_SKIP() << "a display was found anyway: " << SDL_GetCurrentVideoDriver();
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.Contains("no display to open the game window on")) << log.errors()[0];
    }
    {
        App app;
        App::Options o;
        o.frames = 3;  // the smoke run
        ASSERT_TRUE(app.Init(o));
        EXPECT_EQ(app.Run(), 0);
    }
}

TEST(App, WhereThePictureGoesIsDecidedFromTheEnvironment) {
    using Plan = App::VideoPlan;
    struct Case {
        const char* display;
        const char* wayland;
        const char* driver;
        bool counted;
        Plan plan;
    };
    const Case cases[] = {
        {":0", nullptr, nullptr, false, Plan::Window},
        {nullptr, "wayland-0", nullptr, false, Plan::Window},
        {":0", nullptr, nullptr, true, Plan::Window},  // a counted run with a display shows itself
        {nullptr, nullptr, nullptr, false, Plan::NoDisplay},
        {"", "", "", false, Plan::NoDisplay},  // empty is the same as unset
        {nullptr, nullptr, nullptr, true, Plan::Offscreen},
        {nullptr, nullptr, "offscreen", false, Plan::Offscreen},
        {":0", nullptr, "dummy", false, Plan::Offscreen},
        {nullptr, nullptr, "x11", false, Plan::Window},  // asked for: SDL says when it cannot
    };
    for (const Case& c : cases) {
        EXPECT_EQ(App::PlanVideo(c.display, c.wayland, c.driver, c.counted), c.plan)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.driver ? c.driver : "-") << " " << c.counted;
    }
}

// Without a display the game says so in its one line before SDL starts (SDL
// probing for absent displays prints lines of its own).
TEST(App, WithoutADisplaySdlIsNeverStarted) {
    UnsetEnv noDisplay({"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_EQ(SDL_WasInit(0), 0u);
    LogCapture log;
    App app;
    EXPECT_FALSE(app.Init(App::Options{}));
    EXPECT_EQ(SDL_WasInit(0), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no display"), std::string::npos);
}

// Real time: a still picture lets the loop rest (a timer still fires on
// time), a moving one keeps the frame rate.
TEST(App, AStillPictureRestsAndAMovingOneKeepsTheFrameRate) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Fonts::Init()) GTEST_SKIP() << Fonts::MissingFontMessage();
    Clock::UseVirtual(false);
    {
        App app;
        ASSERT_TRUE(app.Init(App::Options{}));
        BuildSampleScreen(app.GetCanvas().Root());
        const double begin = Clock::Now();
        double fired = -1;
        Scheduler::After(0.3f, [&] { fired = Clock::Now() - begin; });
        app.onFrame = [&] {
            if (Clock::Now() - begin >= 1.0) app.Quit();
        };
        EXPECT_EQ(app.Run(), 0);
        // 60 a second would be 60 frames; resting 50 ms at a time about 20.
        EXPECT_LT(app.FramesRun(), 35);
        EXPECT_LE(app.FramesDrawn(), 3);  // the first picture (and the window being shown)
        // The timer fires while the loop rests (how late depends on the
        // machine's load; the picture stayed still all along).
        EXPECT_GE(fired, 0.3);
    }
    {
        App app;
        ASSERT_TRUE(app.Init(App::Options{}));
        Node* screen = BuildSampleScreen(app.GetCanvas().Root());
        Text* title = screen->Find("title")->Get<Text>();
        const double begin = Clock::Now();
        app.onFrame = [&] {
            title->SetText(std::to_string(app.FramesRun()));
            if (app.FramesRun() == 30) app.Quit();
        };
        EXPECT_EQ(app.Run(), 0);
        // Every frame drawn, none rested, at the steady rate (30 frames: 0.5 s).
        EXPECT_EQ(app.FramesDrawn(), app.FramesRun());
        EXPECT_GT(Clock::Now() - begin, 0.4);
    }
}

TEST(App, BadCommandLinesAreRefused) {
    const char* cases[][3] = {{"lifegame", "--frames", "x"}, {"lifegame", "--size", "wide"}, {"lifegame", "--bogus", ""}};
    for (auto& c : cases) {
        App app;
        char* argv[3] = {const_cast<char*>(c[0]), const_cast<char*>(c[1]), const_cast<char*>(c[2])};
        EXPECT_FALSE(app.Init(c[2][0] ? 3 : 2, argv)) << c[1];
    }
}

}  // namespace
