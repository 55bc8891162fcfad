/*
 * Produces random numbers from a two-word xoroshiro state, or replays a fixed list of values when
 * a Script is attached. Seeding expands one number into both state words through SplitMix64. Each
 * draw shown here checks script_ first; a scripted draw goes through Script::Take, which rejects
 * values the real call could not return, and leaves the generator state alone. FromClock makes a
 * differently seeded generator for each call and supplies the one behind Random::Global.
 */
#include "engine/Random.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/Log.h"

namespace eng {

namespace {

// Advances x as well as returning a mixed value, so repeated calls on the same variable give a
// sequence.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

struct RandomGen::Script {
    std::vector<double> values;
    size_t next = 0;

    enum Kind { Whole, Float };
    // The next value for `call`, which must lie in [lo, hi] (and be whole,
    // or is compared as the float it becomes); throws when the script is used
    // up or the value is one the call cannot return.
    double Take(const std::string& call, double lo, double hi, Kind kind) {
        if (next >= values.size()) {
            std::ostringstream m;
            m << "scripted draws: the script of " << values.size() << " value(s) ran out at draw " << next + 1
              << " (" << call << ")";
            Log::Error(m.str());
            throw ScriptedDrawError(m.str());
        }
        const double given = values[next];
        // Float draws are checked after rounding to float, because that is the value the caller
        // receives: 0.1 is tested as about 0.10000000149.
        double v = kind == Float ? static_cast<float>(given) : given;
        bool ok = std::isfinite(v) && v >= lo && v <= hi && (kind != Whole || std::floor(v) == v);
        if (!ok) {
            std::ostringstream m;
            m.precision(17);
            m << "scripted draws: draw " << next + 1 << " is " << given << ", which " << call << " cannot return";
            Log::Error(m.str());
            throw ScriptedDrawError(m.str());
        }
        // Reached only for an accepted value, so a rejected draw is not counted as used.
        ++next;
        return v;
    }
};

RandomGen::RandomGen(int32_t seed) { Seed(seed); }

RandomGen::RandomGen(const RandomGen& o)
    : s0_(o.s0_), s1_(o.s1_), script_(o.script_ ? std::make_unique<Script>(*o.script_) : nullptr) {}

RandomGen& RandomGen::operator=(const RandomGen& o) {
    if (this != &o) {
        s0_ = o.s0_;
        s1_ = o.s1_;
        script_ = o.script_ ? std::make_unique<Script>(*o.script_) : nullptr;
    }
    return *this;
}

// Defaulted here, where Script is a complete type, because unique_ptr needs that to delete it.
RandomGen::RandomGen(RandomGen&&) noexcept = default;
RandomGen& RandomGen::operator=(RandomGen&&) noexcept = default;
RandomGen::~RandomGen() = default;

RandomGen RandomGen::Scripted(std::vector<double> values) {
    RandomGen g;
    g.script_ = std::make_unique<Script>();
    g.script_->values = std::move(values);
    return g;
}

size_t RandomGen::ScriptedLeft() const { return script_ ? script_->values.size() - script_->next : 0; }
size_t RandomGen::ScriptedUsed() const { return script_ ? script_->next : 0; }

void RandomGen::Seed(int32_t seed) {
    // Going through uint32_t avoids sign extension: seed -1 becomes 4294967295, not a word of 64
    // one bits.
    Seed64(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

void RandomGen::Seed64(uint64_t seed) {
    uint64_t x = seed;
    s0_ = SplitMix64(x);
    s1_ = SplitMix64(x);
    if (s0_ == 0 && s1_ == 0) s1_ = 1;  // the one state xoroshiro cannot leave
}

uint64_t RandomGen::NextU64() {
    if (script_) [[unlikely]]
        return static_cast<uint64_t>(script_->Take("NextU64()", 0, 9007199254740992.0, Script::Whole));
    return Step();
}

// The high bits of xoroshiro128+ are its best ones.
uint32_t RandomGen::NextU32() {
    if (script_) [[unlikely]]
        return static_cast<uint32_t>(script_->Take("NextU32()", 0, 4294967295.0, Script::Whole));
    return static_cast<uint32_t>(Step() >> 32);
}

int32_t RandomGen::ScriptedRange(int32_t min, int32_t max) {
    std::string call = "Range(" + std::to_string(min) + ", " + std::to_string(max) + ")";
    // An empty range such as (5, 5) still uses up one scripted value, which may be any int32, and
    // returns min. Otherwise max is exclusive: Range(0, 6) accepts 0 to 5.
    if (max <= min) {
        script_->Take(call, -2147483648.0, 2147483647.0, Script::Whole);
        return min;
    }
    return static_cast<int32_t>(script_->Take(call, min, static_cast<double>(max) - 1, Script::Whole));
}

float RandomGen::Value() {
    if (script_) [[unlikely]]
        return static_cast<float>(script_->Take("Value()", 0, 1, Script::Float));
    return Unit();
}

float RandomGen::ScriptedRange(float min, float max) {
    std::ostringstream call;
    call << "Range(" << min << "f, " << max << "f)";
    // fmin and fmax allow the bounds in either order, and both ends are accepted. With a NaN bound
    // the limits become infinite, so any finite value passes.
    double lo = std::isnan(min) || std::isnan(max) ? -HUGE_VAL : std::fmin(min, max);
    double hi = std::isnan(min) || std::isnan(max) ? HUGE_VAL : std::fmax(min, max);
    if (min == max) {
        script_->Take(call.str(), -HUGE_VAL, HUGE_VAL, Script::Float);
        return min;
    }
    return static_cast<float>(script_->Take(call.str(), lo, hi, Script::Float));
}

RandomGen RandomGen::FromClock() {
    static std::atomic<uint64_t> counter{0};
    uint64_t t = static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    uint64_t s = static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    RandomGen g;
    // The counter separates generators made within the same clock tick. Its multiplier is odd, so
    // different counts give different products modulo 2^64.
    g.Seed64(t ^ Rotl(s, 32) ^ (counter.fetch_add(1) * 0xD1B54A32D192ED03ull));
    return g;
}

RandomGen& Random::Global() {
    static RandomGen g = RandomGen::FromClock();
    return g;
}

} // namespace eng
