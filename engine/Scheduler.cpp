/*
 * Runs deferred tasks and timed step lists from one Tick, with all state in a single static. Tick
 * first runs the due tasks, then advances the playing sequences, then sweeps out those that are
 * finished or killed. Callbacks may add tasks, kill sequences or clear everything meanwhile: a
 * serial number holds new work back until a later Tick, and a generation number stops the running
 * one after Clear.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace eng {

struct Sequence::Impl {
    struct Step {
        bool isInterval = false;
        double seconds = 0;
        std::function<void()> fn;
    };
    std::vector<Step> steps;
    std::string id;
    bool playing = false;
    bool killed = false;
    // Index of the next step to run; a playing sequence is finished once it reaches steps.size().
    size_t pos = 0;
    double stepStart = 0;
    uint64_t startSerial = 0;
};

namespace {

struct Task {
    double due = 0;
    // Tick number at the time of adding. A task added during Tick 5 carries 5, and the test serial
    // < 5 keeps it out until Tick 6.
    uint64_t serial = 0;
    std::function<void()> fn;
};

struct SchedState {
    std::vector<Task> tasks;
    std::vector<std::unique_ptr<Sequence::Impl>> seqs;
    // Handles hold raw pointers, so each is looked up here by address before it is dereferenced.
    std::unordered_set<Sequence::Impl*> live;
    uint64_t serial = 0;
    bool ticking = false;
    uint64_t generation = 0;  // bumped by Clear
};

SchedState& St() {
    static SchedState s;
    return s;
}

// An exception leaving Tick would skip the reset of the ticking flag, and every later Tick would
// return at once.
void RunGuarded(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("scheduler: a ") + what + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("scheduler: a ") + what + " threw");
    }
}

Sequence::Impl* LiveImpl(Sequence::Impl* impl) {
    SchedState& s = St();
    return s.live.count(impl) ? impl : nullptr;
}

// Destroys finished and killed sequences and takes them out of the live set. A sequence that was
// never played stays until it is killed by id or cleared.
void Sweep(SchedState& s) {
    auto dead = [&](const std::unique_ptr<Sequence::Impl>& q) {
        bool d = q->killed || (q->playing && q->pos >= q->steps.size());
        if (d) s.live.erase(q.get());
        return d;
    };
    s.seqs.erase(std::remove_if(s.seqs.begin(), s.seqs.end(), dead), s.seqs.end());
}

} // namespace

Sequence& Sequence::Interval(float seconds) {
    // Steps are accepted only before Play; later calls change nothing but still return the handle
    // for chaining.
    if (Impl* q = LiveImpl(impl_); q && !q->playing) {
        Impl::Step st;
        st.isInterval = true;
        st.seconds = seconds > 0 ? seconds : 0;
        q->steps.push_back(std::move(st));
    }
    return *this;
}

Sequence& Sequence::Callback(std::function<void()> fn) {
    if (Impl* q = LiveImpl(impl_); q && !q->playing && fn) {
        Impl::Step st;
        st.fn = std::move(fn);
        q->steps.push_back(std::move(st));
    }
    return *this;
}

Sequence& Sequence::SetId(std::string id) {
    if (Impl* q = LiveImpl(impl_); q && !q->playing) q->id = std::move(id);
    return *this;
}

void Sequence::Play() {
    Impl* q = LiveImpl(impl_);
    if (!q || q->playing || q->killed) return;
    q->playing = true;
    q->stepStart = Clock::Now();
    // Tick skips a sequence whose startSerial is not below its own number, so one played from a
    // callback waits for the next Tick.
    q->startSerial = St().serial;
}

void Scheduler::NextFrame(std::function<void()> fn) {
    if (!fn) return;
    SchedState& s = St();
    s.tasks.push_back(Task{Clock::Now(), s.serial, std::move(fn)});
}

void Scheduler::After(float seconds, std::function<void()> fn) {
    if (!fn) return;
    SchedState& s = St();
    double d = seconds > 0 ? seconds : 0;
    s.tasks.push_back(Task{Clock::Now() + d, s.serial, std::move(fn)});
}

Sequence Scheduler::NewSequence() {
    SchedState& s = St();
    auto q = std::make_unique<Sequence::Impl>();
    Sequence::Impl* raw = q.get();
    s.seqs.push_back(std::move(q));
    s.live.insert(raw);
    return Sequence(raw);
}

int Scheduler::Kill(const std::string& id) {
    SchedState& s = St();
    int n = 0;
    for (auto& q : s.seqs) {
        if (!q->killed && q->id == id && !(q->playing && q->pos >= q->steps.size())) {
            q->killed = true;
            ++n;
        }
    }
    // During a Tick the sequence is only marked, because erasing it would free the step list being
    // walked and shift the indices. Tick sweeps at its end.
    if (!s.ticking) Sweep(s);
    return n;
}

void Scheduler::Tick() {
    SchedState& s = St();
    if (s.ticking) return;  // no nested ticks
    s.ticking = true;
    ++s.serial;
    const uint64_t serial = s.serial;
    const uint64_t gen = s.generation;
    double now = Clock::Now();

    // Due tasks, in the order they were added.
    std::vector<Task> due;
    {
        // The due tasks are moved out before any runs, so a callback that adds a task does not
        // grow the list being walked.
        std::vector<Task> keep;
        for (Task& t : s.tasks) {
            if (t.serial < serial && now >= t.due) due.push_back(std::move(t));
            else keep.push_back(std::move(t));
        }
        s.tasks.swap(keep);
    }
    for (Task& t : due) {
        if (s.generation != gen) break;
        RunGuarded(t.fn, "task");
    }

    // Sequences that were playing before this tick.
    size_t count = s.seqs.size();
    for (size_t i = 0; i < count && s.generation == gen; ++i) {
        // Fetched by index each time, since a callback may append a sequence and reallocate the
        // vector.
        Sequence::Impl* q = s.seqs[i].get();
        if (!q->playing || q->killed || q->startSerial >= serial) continue;
        while (q->pos < q->steps.size() && !q->killed && s.generation == gen) {
            Sequence::Impl::Step& st = q->steps[q->pos];
            if (st.isInterval) {
                if (now + 1e-9 < q->stepStart + st.seconds) break;
                // Moves on by the interval's length, not to now. With two 1 s intervals played at
                // 10 and a Tick at 11.3, this becomes 11, so the second is due at 12 and not at
                // 12.3.
                q->stepStart += st.seconds;
                ++q->pos;
            } else {
                std::function<void()> fn = st.fn;  // the step list may change meanwhile
                // Advanced before the call, so a step that throws is not run again.
                ++q->pos;
                RunGuarded(fn, "sequence step");
            }
        }
    }
    s.ticking = false;
    Sweep(s);
}

void Scheduler::Clear() {
    SchedState& s = St();
    s.tasks.clear();
    // Tasks already moved into the running Tick's own list are out of reach of the clear above;
    // the changed number ends that loop.
    ++s.generation;
    for (auto& q : s.seqs) q->killed = true;
    if (!s.ticking) Sweep(s);
}

size_t Scheduler::PendingCount() {
    SchedState& s = St();
    size_t n = s.tasks.size();
    // A playing sequence counts as one, however many steps it has left.
    for (auto& q : s.seqs)
        if (q->playing && !q->killed && q->pos < q->steps.size()) ++n;
    return n;
}

double Scheduler::SecondsToNextDue() {
    SchedState& s = St();
    const double now = Clock::Now();
    double best = -1;
    auto take = [&](double due) {
        double d = due > now ? due - now : 0;
        if (best < 0 || d < best) best = d;
    };
    for (const Task& t : s.tasks) take(t.due);
    for (const auto& q : s.seqs) {
        if (!q->playing || q->killed || q->pos >= q->steps.size()) continue;
        const Sequence::Impl::Step& st = q->steps[q->pos];
        take(st.isInterval ? q->stepStart + st.seconds : now);
    }
    return best;
}

} // namespace eng
