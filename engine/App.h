#pragma once
// The window app: SDL set-up, the window (540 x 960 by default, resizable),
// the event pump, and the frame: eng::FrameLoop::RunFrame(), then the
// scene's update and layout, then drawing, about 60 times a second while the
// picture changes. A frame that would look like the last one is not drawn,
// and the loop then sleeps until input arrives, the next scheduled task is
// due, or 50 ms passed (so what the frame callbacks poll still shows soon).
//
//   eng::App app;
//   if (!app.Init(argc, argv)) return 1;
//   eng::LoadLayout("sample", app.GetCanvas().Root());
//   return app.Run();
//
// Command line: --frames N (quit after N frames), --size WxH.
// With SDL_VIDEODRIVER=offscreen it runs without a display; so does a
// counted run (--frames) started where there is none.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Types.h"

struct SDL_Window;

namespace eng {

class Canvas;
class SdlRenderer;

class App {
public:
    struct Options {
        int width = 540;
        int height = 960;
        int frames = -1;  // < 0: until the window is closed
        // The window's and the start-up message box's title: the game's name.
        std::string title;
    };
    App();
    ~App();

    // Where the picture goes, decided from the environment before SDL starts
    // (so SDL never probes for displays that are not there, which prints
    // its own lines): a window (a display is named, or the video driver
    // asked for is a windowed one), off screen (a headless driver was asked
    // for, or none was and the run is counted), or nowhere (no display and
    // no driver named: the game says so and does not start).
    enum class VideoPlan { Window, Offscreen, NoDisplay };
    static VideoPlan PlanVideo(const char* display, const char* waylandDisplay, const char* videoDriver, bool counted);
    // Reads one window option and its value (`--frames`, `--size`) into
    // `o`. False with the reason in `error` for a bad value; an option that
    // is not a window option leaves `o` as it was and gives the error
    // "unknown option".
    static bool ReadOption(const std::string& name, const std::string& value, Options& o, std::string& error);

    // Reads the command line (window options only), starts SDL, the font, the window, the renderer
    // and the canvas. False (with the reason on stderr, in the log and, with
    // a display, in a message box) when the game cannot start.
    // The command line overrides what `defaults` sets (the title stays).
    bool Init(int argc, char** argv, const Options& defaults);
    bool Init(int argc, char** argv);
    bool Init(const Options& options);
    // Runs frames until quit, posts LifeEvent::Quit and returns the exit
    // code. The window and the canvas stay until the App is destroyed.
    int Run();
    // Asks the loop to end after this frame.
    void Quit() { quit_ = true; }
    // Shows a fatal start-up problem (a bad layout ...) and returns 1.
    int Fail(const std::string& message);

    Canvas& GetCanvas() { return *canvas_; }
    const Options& GetOptions() const { return options_; }
    int FramesRun() const { return frames_; }
    // Frames that were drawn (a frame that would look like the last is not).
    int FramesDrawn() const { return drawn_; }
    // Background colour behind the scene.
    Color background{246, 239, 227, 255};
    // Runs after the frame loop's work and before the scene's update.
    std::function<void()> onFrame;

private:
    void PumpEvents();
    void Shutdown();
    Options options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Canvas> canvas_;
    bool quit_ = false;
    bool redraw_ = false;  // the window needs its picture again (shown, uncovered)
    bool sdlUp_ = false;
    int frames_ = 0;
    int drawn_ = 0;
};

}  // namespace eng
