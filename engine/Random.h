#pragma once
// Deterministic pseudo-random numbers. The algorithm and the range mapping are
// our own, so a stored seed gives the same draws with every compiler.
//
// Generator: xoroshiro128+ (state of two 64-bit words), seeded through
// splitmix64. Every draw (integer, float or raw) advances the state by
// exactly one step.
//
// Scripted draws (tests): RandomGen::Scripted({49, 50}) makes a generator
// that answers its draws with the listed values, in order, whatever the call:
// Range(0, 100) gives 49, then 50. Every call takes exactly one value, the
// same way every call of a seeded generator takes one step (an empty range
// such as Range(5, 5) takes one too and still gives its min). A value that
// the call could never give (50 for Range(0, 50), 1.5 for Value(), 2.5 for an
// integer range) and a draw after the last value throw ScriptedDrawError with
// a message saying which draw and which call. Seed() keeps the script.
// The global generator is scripted with
//   eng::Random::Global() = eng::RandomGen::Scripted({...});
// or, in tests, with testsupport::ScriptedRandom (tests/support/ScriptedRandom.h),
// which puts the previous generator back at the end of the test.
// A seeded generator pays one never-taken branch per draw for this.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// A scripted generator ran out of values, or was given one its call cannot return.
class ScriptedDrawError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class RandomGen {
public:
    explicit RandomGen(int32_t seed = 0);
    RandomGen(const RandomGen& o);
    RandomGen& operator=(const RandomGen& o);
    RandomGen(RandomGen&&) noexcept;
    RandomGen& operator=(RandomGen&&) noexcept;
    ~RandomGen();

    // A generator that returns `values` in order (see the top of this file).
    static RandomGen Scripted(std::vector<double> values);
    static RandomGen Scripted(std::initializer_list<double> values) { return Scripted(std::vector<double>(values)); }
    bool IsScripted() const { return script_ != nullptr; }
    // Scripted values not drawn yet (0 for a seeded generator).
    size_t ScriptedLeft() const;
    // Draws made from the script so far.
    size_t ScriptedUsed() const;

    void Seed(int32_t seed);
    // Seeds from a full 64-bit value (clock seeds).
    void Seed64(uint64_t seed);
    // Raw 32 random bits.
    uint32_t NextU32();
    // Raw 64 random bits.
    uint64_t NextU64();
    // Uniform integer with min <= r < max. When max <= min the result is min
    // (one draw is still consumed, so the stream stays aligned).
    int32_t Range(int32_t min, int32_t max);
    // Uniform float with min <= r <= max, both ends possible. When min > max
    // the ends are used as given: min + (max - min) * u, which stays inside
    // [max, min]; never a crash. min == max gives min.
    float Range(float min, float max);
    // Uniform float in [0, 1], both ends possible (24-bit resolution).
    float Value();
    // A generator seeded from the wall clock (and a per-process counter, so
    // two generators made in the same instant still differ).
    static RandomGen FromClock();

private:
    struct Script;
    // The draws sit in this header so that the game's many draws cost no
    // call; a scripted generator takes the out-of-line way.
    static constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Step();
    float Unit();
    int32_t ScriptedRange(int32_t min, int32_t max);
    float ScriptedRange(float min, float max);
    uint64_t s0_ = 0, s1_ = 0;
    std::unique_ptr<Script> script_;  // nullptr: seeded
};

inline uint64_t RandomGen::Step() {
    const uint64_t a = s0_;
    uint64_t b = s1_;
    const uint64_t result = a + b;
    b ^= a;
    s0_ = Rotl(a, 24) ^ b ^ (b << 16);
    s1_ = Rotl(b, 37);
    return result;
}

inline float RandomGen::Unit() {
    // 24 bits mapped onto 0 .. 1 with both ends reachable.
    const uint32_t bits = static_cast<uint32_t>(Step() >> 40);
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

inline int32_t RandomGen::Range(int32_t min, int32_t max) {
    if (script_) [[unlikely]]
        return ScriptedRange(min, max);
    const uint64_t r = Step();
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Multiply-shift: floor(r * span / 2^64), always < span.
    const unsigned __int128 m = static_cast<unsigned __int128>(r) * span;
    const uint64_t off = static_cast<uint64_t>(m >> 64);
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(off));
}

inline float RandomGen::Range(float min, float max) {
    if (script_) [[unlikely]]
        return ScriptedRange(min, max);
    const float u = Unit();
    if (u == 0.0f) return min;
    if (u == 1.0f) return max;
    const double r = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * u;
    float f = static_cast<float>(r);
    const float lo = min < max ? min : max, hi = min < max ? max : min;
    if (f < lo) f = lo;
    if (f > hi) f = hi;
    return f;
}

// The one global generator of the game.
class Random {
public:
    static RandomGen& Global();
    static void InitState(int32_t seed) { Global().Seed(seed); }
    static int32_t Range(int32_t min, int32_t max) { return Global().Range(min, max); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static float Value() { return Global().Value(); }
};

} // namespace eng
