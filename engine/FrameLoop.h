#pragma once
// The per-frame heartbeat of the game: the window loop (and test drivers)
// call RunFrame once per frame. Game thread only.
#include <functional>

namespace eng {

class FrameLoop {
public:
    using Callback = std::function<void()>;
    // Adds a per-frame callback; returns its token (never 0).
    static int Add(Callback cb);
    // Removes it; a callback removed during a frame does not run later in
    // that frame. Unknown tokens are ignored.
    static void Remove(int token);
    // One frame, in this order: Clock::UpdateFrame, Http::Poll,
    // Scheduler::Tick, then the per-frame callbacks in the order they were
    // added (callbacks added during a frame first run in the next one).
    static void RunFrame();
    // Runs `frames` frames (tests); with the virtual clock on, advances it by
    // `secondsPerFrame` before each frame.
    static void RunFrames(int frames, double secondsPerFrame = 0);
    static size_t CallbackCount();
    // Drops every callback (tests).
    static void ClearCallbacks();
};

} // namespace eng
