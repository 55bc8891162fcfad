#pragma once
// Tasks that run on a later frame or after a delay, and timed sequences with an
// id that can be killed (a killed sequence runs none of its remaining steps).
#include <functional>
#include <string>

namespace eng {

class Sequence {
public:
    Sequence& Interval(float seconds);
    Sequence& Callback(std::function<void()> fn);
    Sequence& SetId(std::string id);
    // Starts it; the sequence is owned by the scheduler from then on.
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
};

} // namespace eng
