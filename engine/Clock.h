#pragma once
// Real time since start-up, a millisecond stopwatch and a clock tests advance by hand.
#include <cstdint>

namespace eng {

class Clock {
public:
    // Seconds since start-up (the virtual clock's time when one is installed).
    static float RealtimeSinceStartup();
    static double Now();
    // Tests: use a virtual clock that only moves through Advance.
    static void UseVirtual(bool on);
    static void Advance(double seconds);
};

class Stopwatch {
public:
    Stopwatch();
    void Restart();
    int64_t ElapsedMilliseconds() const;
private:
    double start_;
};

} // namespace eng
