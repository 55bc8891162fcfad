#pragma once
// Tasks that run on a later frame or after a delay, and timed sequences with an
// id that can be killed (a killed sequence runs none of its remaining steps).
// Game thread only.
//
// Timing: NextFrame runs the task at the next Tick (never inside the Tick
// that added it); After runs it at the first later Tick at which Clock::Now()
// has reached the due time. A played sequence starts at the next Tick; its
// intervals count from the time of Play and add up exactly (no drift), and
// each Tick runs every step that is due by then, in order.
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

class Sequence {
public:
    Sequence& Interval(float seconds);
    Sequence& Callback(std::function<void()> fn);
    Sequence& SetId(std::string id);
    // Starts it; the sequence is owned by the scheduler from then on. The
    // handle may still be used to Kill it by id, not to change it.
    void Play();
    struct Impl;
    explicit Sequence(Impl* impl) : impl_(impl) {}
private:
    Impl* impl_;
};

class Scheduler {
public:
    static void NextFrame(std::function<void()> fn);
    static void After(float seconds, std::function<void()> fn);
    static Sequence NewSequence();
    // Kills every sequence with this id; returns how many were killed.
    static int Kill(const std::string& id);
    // Runs what is due; called once per frame by the frame loop.
    static void Tick();
    // Drops everything (tests).
    static void Clear();
    static size_t PendingCount();
    // Seconds until the next task or sequence step is due (0: at the next
    // Tick), or a negative number when nothing waits. The window loop sleeps
    // that long at most when nothing on screen changes.
    static double SecondsToNextDue();
};

} // namespace eng
