/*
 * Keeps a list of callbacks and runs them once per frame, after the clock, HTTP and scheduler
 * steps. The methods share one function-local LoopState, and its running flag decides how entries
 * go away: while a frame runs they are only marked removed, and they are erased once the outermost
 * frame ends. That keeps indices valid for callbacks that add or remove others.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {

struct Entry {
    int token;
    FrameLoop::Callback cb;
    bool removed = false;
};

struct LoopState {
    std::vector<Entry> entries;
    int nextToken = 1;
    bool running = false;
};

LoopState& St() {
    static LoopState s;
    return s;
}

} // namespace

int FrameLoop::Add(Callback cb) {
    LoopState& s = St();
    int t = s.nextToken++;
    if (s.nextToken <= 0) s.nextToken = 1;
    s.entries.push_back(Entry{t, std::move(cb)});
    return t;
}

void FrameLoop::Remove(int token) {
    LoopState& s = St();
    for (Entry& e : s.entries)
        if (e.token == token) e.removed = true;
    if (!s.running)
        s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(),
                                       [](const Entry& e) { return e.removed; }),
                        s.entries.end());
}

void FrameLoop::RunFrame() {
    LoopState& s = St();
    Clock::UpdateFrame();
    Http::Poll();
    Scheduler::Tick();
    // Saved so that a RunFrame called from inside a callback leaves the flag set, and erasing
    // waits for the outer loop.
    bool wasRunning = s.running;
    s.running = true;
    // Fixes the end of this pass: with 3 entries at the start, one added by a callback gets index
    // 3 and waits.
    size_t count = s.entries.size();
    for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
        if (s.entries[i].removed || !s.entries[i].cb) continue;
        Callback cb = s.entries[i].cb;  // the list may grow meanwhile
        cb();
    }
    s.running = wasRunning;
    if (!s.running)
        s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(),
                                       [](const Entry& e) { return e.removed; }),
                        s.entries.end());
}

void FrameLoop::RunFrames(int frames, double secondsPerFrame) {
    for (int i = 0; i < frames; ++i) {
        if (secondsPerFrame > 0 && Clock::IsVirtual()) Clock::Advance(secondsPerFrame);
        RunFrame();
    }
}

size_t FrameLoop::CallbackCount() {
    LoopState& s = St();
    size_t n = 0;
    for (const Entry& e : s.entries)
        if (!e.removed) ++n;
    return n;
}

void FrameLoop::ClearCallbacks() {
    LoopState& s = St();
    for (Entry& e : s.entries) e.removed = true;
    if (!s.running) s.entries.clear();
}

} // namespace eng
