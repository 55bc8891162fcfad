/*
 * Keeps one process-wide time line in seconds, read from the steady clock or from a virtual time
 * moved by hand. UpdateFrame copies the current time once a frame, so FrameTime and DeltaTime hold
 * still between two calls to it while Now keeps moving. The state sits behind one mutex; a
 * Stopwatch only stores a Now value and subtracts it later.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace eng {

namespace {

struct ClockState {
    std::mutex mutex;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool isVirtual = false;
    double virtualNow = 0;
    double frameTime = 0;
    double lastFrameTime = 0;
    float delta = 0;
    uint64_t frames = 0;
};

// Built on first use, so second 0 is the first call that touches the clock.
ClockState& St() {
    static ClockState s;
    return s;
}

// Takes no lock: the callers already hold the mutex, which is not recursive.
double RealNow(ClockState& s) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

} // namespace

double Clock::Now() {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.isVirtual ? s.virtualNow : RealNow(s);
}

float Clock::RealtimeSinceStartup() { return static_cast<float>(Now()); }

void Clock::UseVirtual(bool on) {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (on == s.isVirtual) return;
    if (on) {
        s.virtualNow = RealNow(s);
    } else {
        // Back to real time, shifted so that time never runs backwards.
        double real = RealNow(s);
        // With virtual time at 100 and real time at 40, start moves back 60 seconds and the real
        // clock reads 100.
        if (s.virtualNow > real)
            s.start -= std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(s.virtualNow - real));
    }
    s.isVirtual = on;
}

bool Clock::IsVirtual() {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.isVirtual;
}

void Clock::Advance(double seconds) {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Zero, negative, infinite and NaN steps are ignored, and so is a step while the real clock
    // runs.
    if (s.isVirtual && seconds > 0 && std::isfinite(seconds)) s.virtualNow += seconds;
}

void Clock::UpdateFrame() {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    double now = s.isVirtual ? s.virtualNow : RealNow(s);
    s.lastFrameTime = s.frameTime;
    s.frameTime = now;
    // The first frame has no earlier one to measure from.
    s.delta = s.frames == 0 ? 0.0f : static_cast<float>(now - s.lastFrameTime);
    ++s.frames;
}

double Clock::FrameTime() {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.frameTime;
}

float Clock::DeltaTime() {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.delta;
}

uint64_t Clock::FrameCount() {
    ClockState& s = St();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.frames;
}

Stopwatch::Stopwatch() : start_(Clock::Now()) {}
void Stopwatch::Restart() { start_ = Clock::Now(); }
double Stopwatch::ElapsedSeconds() const { return Clock::Now() - start_; }
int64_t Stopwatch::ElapsedMilliseconds() const {
    // The small addition keeps rounding from losing a millisecond: 4.9999999999 counts as 5.
    return static_cast<int64_t>(std::floor((Clock::Now() - start_) * 1000.0 + 1e-9));
}

} // namespace eng
