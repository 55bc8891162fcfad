#pragma once
// Deterministic pseudo-random numbers. The algorithm and the range mapping are
// our own, so a stored seed gives the same draws with every compiler.
//
// Generator: xoroshiro128+ (state of two 64-bit words), seeded through
// splitmix64. Every draw (integer, float or raw) advances the state by
// exactly one step.
#include <cstdint>

namespace eng {

class RandomGen {
public:
    explicit RandomGen(int32_t seed = 0);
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
    uint64_t s0_ = 0, s1_ = 0;
};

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
