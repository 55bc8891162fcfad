/*
 * Runs the game on SDL: opens the window, renderer, canvas and sound, feeds input to the canvas
 * and keeps the frame loop going. Init reads the command line, decides between a window and
 * off-screen drawing, then brings the parts up in order of dependence. Run needs the canvas that
 * Init made; each pass pumps events, updates the canvas and draws only if the picture changed.
 * Events and the loop share quit_ and redraw_, the second forcing a draw when the window lost its
 * content. Shutdown takes everything down in reverse, also after an Init that stopped halfway.
 */
#include "engine/App.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameSignature.h"

namespace eng {

App::App() = default;

App::~App() { Shutdown(); }

// A video driver that shows a window somebody can see.
static bool WindowDriver(const char* driver) {
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Drawing where nobody sees it (asked for, or SDL's fallback without a display).
static bool Headless() {
    const char* current = SDL_GetCurrentVideoDriver();
    // SDL reports no current driver until its video part is up, so before that the environment
    // variable decides. With neither present the answer is headless.
    return current ? !WindowDriver(current) : !WindowDriver(std::getenv("SDL_VIDEODRIVER"));
}

static const char* const kNoDisplay =
    "no display to open the game window on (check DISPLAY or WAYLAND_DISPLAY); "
    "SDL_VIDEODRIVER=offscreen or --frames N runs it headless";

// Returns 1 so that Run can pass it straight on as the exit code. The box waits for SDL to be up
// and a visible driver; window_ may still be null, which gives a box without a parent.
int App::Fail(const std::string& message) {
    Log::Error(message);  // on stderr and in the log file
    if (sdlUp_ && !Headless()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options_.title.c_str(), message.c_str(), window_);
    return 1;
}

bool App::Init(int argc, char** argv) { return Init(argc, argv, Options()); }

// Writes to o only when the whole value is valid; otherwise o stays as it was and error holds the
// text to show.
bool App::ReadOption(const std::string& name, const std::string& value, Options& o, std::string& error) {
    if (name == "--frames") {
        char* end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        // The end pointer catches trailing characters, as in "12x". An empty value needs its own
        // test, because strtol then stops on the terminator as well.
        if (value.empty() || *end != '\0' || n <= 0 || n > INT_MAX) {
            error = "--frames needs a positive number";
            return false;
        }
        o.frames = static_cast<int>(n);
        return true;
    }
    if (name == "--size") {
        int w = 0, h = 0;
        char rest = 0;
        // The extra %c detects anything after the height: "540x960" converts two fields and
        // passes, "540x960p" converts three and "540" only one, so both fail.
        if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 100 || h < 100) {
            error = "--size needs WIDTHxHEIGHT, e.g. 540x960";
            return false;
        }
        o.width = w;
        o.height = h;
        return true;
    }
    error = "unknown option " + name + " (--frames N, --size WxH)";
    return false;
}

bool App::Init(int argc, char** argv, const Options& defaults) {
    Options o = defaults;
    options_.title = defaults.title;  // for the message box of a bad command line
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << "usage: lifegame [--frames N] [--size WxH]\n";
            std::exit(0);
        }
        std::string value;
        // Taking the value advances i, so it is not read as an option next. A missing value
        // becomes an empty string, which ReadOption rejects for both options.
        if (a == "--frames" || a == "--size") value = i + 1 < argc ? argv[++i] : "";
        std::string error;
        if (!ReadOption(a, value, o, error)) {
            Fail(error);
            return false;
        }
    }
    return Init(o);
}

// A variable that is set but empty counts as not set.
static bool Named(const char* v) { return v && *v; }

// A named driver outranks the displays, and a display outranks the frame count. With nothing
// named, a run with --frames 10 goes off screen, while an uncounted one gets NoDisplay, as nobody
// could see it or end it from a window.
App::VideoPlan App::PlanVideo(const char* display, const char* waylandDisplay, const char* videoDriver, bool counted) {
    if (Named(videoDriver)) return WindowDriver(videoDriver) ? VideoPlan::Window : VideoPlan::Offscreen;
    if (Named(display) || Named(waylandDisplay)) return VideoPlan::Window;
    return counted ? VideoPlan::Offscreen : VideoPlan::NoDisplay;
}

bool App::Init(const Options& options) {
    options_ = options;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Decided before SDL_Init, since SDL picks its driver there and a hint set later would come
    // too late.
    const VideoPlan plan =
        PlanVideo(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), asked, options_.frames > 0);
    if (plan == VideoPlan::NoDisplay) {
        Log::Error(kNoDisplay);
        return false;
    }
    if (plan == VideoPlan::Offscreen && !Named(asked)) {
        // A counted run without a display: off screen, and silent, since
        // nobody is there to listen either.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (!Named(std::getenv("SDL_AUDIODRIVER"))) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail(std::string("SDL 无法初始化: ") + SDL_GetError());
        return false;
    }
    // Set only after SDL_Init succeeded: from here on Fail may open a box, and Shutdown has to
    // close SDL.
    sdlUp_ = true;
    // A display that was named but cannot be reached lets SDL fall back to
    // drawing off screen, where nobody would see the game. Only a headless
    // run asked for (the driver named, or a counted run) may go on.
    if (!Named(asked) && options_.frames <= 0 && !WindowDriver(SDL_GetCurrentVideoDriver())) {
        Log::Error(kNoDisplay);
        return false;
    }
    std::string fontError;
    if (!Fonts::Init(&fontError)) {
        Fail(fontError);
        return false;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Fail(std::string("窗口无法打开: ") + SDL_GetError());
        return false;
    }
    renderer_ = SdlRenderer::ForWindow(window_, !Headless());
    if (!renderer_) {
        Fail(std::string("无法创建渲染器: ") + SDL_GetError());
        return false;
    }
    // Sized from the renderer, not the options: on a high-DPI screen the drawable can have more
    // pixels than the window has units.
    canvas_ = std::make_unique<Canvas>(renderer_->Width(), renderer_->Height());
    canvas_->MakeMain();
    // The fitting rule, at start and after every resize (a game may put its own in place).
    canvas_->onScreenSizeChanged = [c = canvas_.get()] {
        c->SetMatch(Canvas::MatchForScreen(static_cast<float>(c->ScreenWidth()), static_cast<float>(c->ScreenHeight())));
    };
    // Called once by hand, because the canvas got its first size before the callback was in place.
    canvas_->onScreenSizeChanged();
    // SDL2 can switch text input on by itself when video starts; it stays off until a field asks
    // for it.
    SDL_StopTextInput();
    canvas_->onTextInputState = [this](bool on, Rect r) {
        if (on) {
            // The input method's window goes under the field (window coordinates).
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // The reverse of ToPixels: with a window 540 wide and a canvas of 1080, kx is 0.5 and
            // a field at x = 200 lands at 100. The max keeps a zero size from dividing.
            float kx = static_cast<float>(ww) / std::max(1, canvas_->ScreenWidth());
            float ky = static_cast<float>(wh) / std::max(1, canvas_->ScreenHeight());
            SDL_Rect rr{static_cast<int>(r.x * kx), static_cast<int>(r.y * ky), static_cast<int>(r.w * kx),
                        static_cast<int>(r.h * ky)};
            SDL_SetTextInputRect(&rr);
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    };
    Audio::Open();  // without a sound device the game plays silently (logged)
    Log::Info("窗口 " + std::to_string(options_.width) + "x" + std::to_string(options_.height) + ", 画面 " +
              std::to_string(renderer_->Width()) + "x" + std::to_string(renderer_->Height()));
    return true;
}

// Window coordinates to drawable pixels (high-DPI screens differ).
static Vec2 ToPixels(SDL_Window* w, Canvas& c, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    // With a window 540 wide and a canvas of 1080, x = 100 becomes 200. A window reported as zero
    // wide or high is divided by 1 instead.
    return {x * c.ScreenWidth() / std::max(1, ww), y * c.ScreenHeight() / std::max(1, wh)};
}

// Touch fingers are pointers 1, 2 ...: SDL may number a finger 0, which is
// the mouse's pointer.
static int64_t TouchPointer(SDL_FingerID finger) {
    // The mask clears the top bits, so the result is positive and adding one cannot overflow:
    // finger 0 becomes pointer 1, finger 5 pointer 6.
    return static_cast<int64_t>(static_cast<uint64_t>(finger) & 0x3fffffffffffffffull) + 1;
}

// The scene's keys; other keys are not the game's and are dropped here.
static std::optional<Key> KeyFromSdl(SDL_Keycode k) {
    // Relies on Key listing A to Z, and below Num0 to Num9, without gaps and in order: SDLK_c is
    // two past SDLK_a and gives Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

// Empties the whole queue before the frame's update, so input counts in the same frame. A quit
// event only sets the flag; events queued behind it are still handed out.
void App::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Lifecycle::Post(LifeEvent::Pause);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Lifecycle::Post(LifeEvent::Resume);
                break;
            case SDL_WINDOWEVENT:
                // SDL can send both events for one resize, so the same size may be set twice. It
                // is read from the renderer because the event carries window units, not pixels.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    canvas_->SetScreenSize(renderer_->Width(), renderer_->Height());
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Lifecycle::Post(LifeEvent::Pause);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    Lifecycle::Post(LifeEvent::Resume);
                    // The canvas itself has not changed, so its signature would match and nothing
                    // would be drawn; the flag forces one draw.
                    redraw_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    redraw_ = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes out of touches are dropped, or one tap would press
                // twice: as the mouse and as a finger.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    canvas_->PointerDown(ToPixels(window_, *canvas_, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    canvas_->PointerUp(ToPixels(window_, *canvas_, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    canvas_->PointerMove(ToPixels(window_, *canvas_, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The pointer's place is asked for separately, and it comes in window coordinates
                // like the other mouse events.
                SDL_GetMouseState(&mx, &my);
                float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
                // Undoes the system's reversed scrolling, so a flipped -1 reaches the canvas as 1.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) { dx = -dx; dy = -dy; }
                canvas_->Wheel(ToPixels(window_, *canvas_, mx, my), dx, dy);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Each finger is its own pointer; the mouse is pointer 0.
                int64_t id = TouchPointer(e.tfinger.fingerId);
                // Finger positions come as fractions of the window, so they scale by the canvas
                // size directly: 0.5 on a canvas 1080 wide is 540.
                Vec2 px{e.tfinger.x * canvas_->ScreenWidth(), e.tfinger.y * canvas_->ScreenHeight()};
                if (e.type == SDL_FINGERDOWN) canvas_->PointerDown(px, id);
                else if (e.type == SDL_FINGERMOTION) canvas_->PointerMove(px, id);
                else canvas_->PointerUp(px, id);
                break;
            }
            case SDL_TEXTINPUT:
                canvas_->TextInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                canvas_->TextEditing(e.edit.text);
                break;
            case SDL_KEYDOWN:
                // Paste arrives as typed text, and the key press is swallowed even when the
                // clipboard is empty. Without a focused field, Ctrl+V goes on as an ordinary key
                // with its modifier.
                if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && canvas_->Focused()) {
                    if (SDL_HasClipboardText()) {
                        if (char* t = SDL_GetClipboardText()) {
                            canvas_->TextInput(t);
                            // SDL allocates the clipboard text for the caller, so it has to be
                            // released with SDL_free.
                            SDL_free(t);
                        }
                    }
                } else if (auto k = KeyFromSdl(e.key.keysym.sym)) {
                    unsigned mods = ((e.key.keysym.mod & KMOD_CTRL) ? KeyModCtrl : KeyModNone) |
                                    ((e.key.keysym.mod & KMOD_SHIFT) ? KeyModShift : KeyModNone) |
                                    ((e.key.keysym.mod & KMOD_ALT) ? KeyModAlt : KeyModNone);
                    canvas_->KeyDown(*k, mods, e.key.repeat != 0);
                }
                break;
            case SDL_KEYUP:
                if (auto k = KeyFromSdl(e.key.keysym.sym)) canvas_->KeyUp(*k);
                break;
            default:
                break;
        }
    }
}

int App::Run() {
    if (!canvas_) return Fail("App::Run before a successful Init");
    const double frameSeconds = 1.0 / 60.0;
    // Longest rest while nothing on screen changes: what a frame callback
    // polls (an answer from the network, a countdown) shows at most this late.
    const double restSeconds = 0.05;
    FrameSignature signature;
    uint64_t shown = 0;
    bool haveShown = false;
    double last = Clock::Now();
    while (!quit_) {
        double start = Clock::Now();
        PumpEvents();
        // Leaves before the frame starts, so a pass that saw the quit event is neither drawn nor
        // counted.
        if (quit_) break;
        FrameLoop::RunFrame();
        if (onFrame) onFrame();
        // Time since the previous pass began, held to 0 to 0.1 s: after a three-second stall
        // animations advance by 0.1 s only, and a clock that steps back gives 0. The 0.05 s rest
        // fits within the limit.
        float dt = static_cast<float>(std::min(0.1, std::max(0.0, start - last)));
        last = start;
        canvas_->Update(dt);
        // Drawn only when the picture changed (or the window lost its content).
        const uint64_t now = signature.Of(*canvas_);
        // haveShown forces the first draw, since the starting 0 in shown could also be a real
        // signature.
        const bool changed = !haveShown || now != shown || redraw_;
        if (changed) {
            renderer_->RenderFrame(*canvas_, background);
            ++drawn_;
            shown = now;
            haveShown = true;
            redraw_ = false;
        }
        ++frames_;
        // Counts passes of the loop, drawn or not, so a counted run ends even over a still
        // picture. Zero means no limit.
        if (options_.frames > 0 && frames_ >= options_.frames) quit_ = true;
        if (Lifecycle::QuitRequested()) {
            Lifecycle::ClearQuitRequest();
            quit_ = true;
        }
        // Virtual time does not wait for real time, so the loop runs on without sleeping. After a
        // quit the continue leads to the loop's test and out.
        if (quit_ || Clock::IsVirtual()) continue;
        double spent = Clock::Now() - start;
        // A frame that took 5 ms leaves 11.67 ms, cut to a delay of 11; one over 16.67 ms gets no
        // delay.
        if (changed || options_.frames > 0) {
            // Something moves (or a counted run): the steady frame rate.
            if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
        } else {
            // A still picture: sleep until input arrives or the next timer is due.
            double rest = restSeconds;
            double due = Scheduler::SecondsToNextDue();
            // A negative value means that no timer is waiting, so the full rest stands.
            if (due >= 0) rest = std::min(rest, due);
            // Never shorter than the rest of a normal frame, or a timer already due would make the
            // loop spin. Due in 4 ms with 2 ms spent gives 14.67 ms, rounded up to 15.
            rest = std::max(rest, frameSeconds - spent);
            // With a null event SDL leaves what arrived in the queue, where the next PumpEvents
            // finds it.
            if (rest > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(rest * 1000)));
        }
    }
    Lifecycle::Post(LifeEvent::Quit);
    Log::Info("退出, 共 " + std::to_string(frames_) + " 帧");
    // The canvas stays until the app object goes, so the game can take its
    // screens down first.
    return 0;
}

// The order matters: the canvas goes first because its text callback uses the window, then the
// renderer, which draws to that window, then the window, and SDL itself last. Handles and the flag
// are reset, so the destructor's call after an explicit one finds nothing left to do.
void App::Shutdown() {
    canvas_.reset();
    renderer_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlUp_) {
        Audio::Close();
        Fonts::Shutdown();
        SDL_Quit();
        sdlUp_ = false;
    }
}

}  // namespace eng
