#pragma once
// Real time since start-up, a millisecond stopwatch and a clock tests advance by hand.
#include <cstdint>

namespace eng {

class Clock {
public:
    // Seconds since start-up (the virtual clock's time when one is installed).
    static float RealtimeSinceStartup();
    static double Now();
    // Tests: use a virtual clock that only moves through Advance. Switching
    // on keeps the current time (nothing jumps back); switching off returns
    // to the real clock.
    static void UseVirtual(bool on);
    static bool IsVirtual();
    static void Advance(double seconds);

    // Frame time: taken once per frame by the frame loop (FrameLoop::RunFrame).
    static void UpdateFrame();
    // Now() as taken at the start of the current frame.
    static double FrameTime();
    // Seconds between the last two frames (0 before the second frame).
    static float DeltaTime();
    // Frames run so far.
    static uint64_t FrameCount();
};

class Stopwatch {
public:
    Stopwatch();
    void Restart();
    int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;
private:
    double start_;
};

} // namespace eng
