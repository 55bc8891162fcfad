#include "engine/Random.h"

#include <atomic>
#include <chrono>

namespace eng {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

RandomGen::RandomGen(int32_t seed) { Seed(seed); }

void RandomGen::Seed(int32_t seed) {
    Seed64(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

void RandomGen::Seed64(uint64_t seed) {
    uint64_t x = seed;
    s0_ = SplitMix64(x);
    s1_ = SplitMix64(x);
    if (s0_ == 0 && s1_ == 0) s1_ = 1;  // the one state xoroshiro cannot leave
}

uint64_t RandomGen::NextU64() {
    uint64_t a = s0_, b = s1_;
    uint64_t result = a + b;
    b ^= a;
    s0_ = Rotl(a, 24) ^ b ^ (b << 16);
    s1_ = Rotl(b, 37);
    return result;
}

// The high bits of xoroshiro128+ are its best ones.
uint32_t RandomGen::NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }

int32_t RandomGen::Range(int32_t min, int32_t max) {
    uint64_t r = NextU64();
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Multiply-shift: floor(r * span / 2^64), always < span.
    unsigned __int128 m = static_cast<unsigned __int128>(r) * span;
    uint64_t off = static_cast<uint64_t>(m >> 64);
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(off));
}

float RandomGen::Value() {
    // 24 bits mapped onto 0 .. 1 with both ends reachable.
    uint32_t bits = static_cast<uint32_t>(NextU64() >> 40);
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float RandomGen::Range(float min, float max) {
    float u = Value();
    if (u == 0.0f) return min;
    if (u == 1.0f) return max;
    double r = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * u;
    float f = static_cast<float>(r);
    float lo = min < max ? min : max, hi = min < max ? max : min;
    if (f < lo) f = lo;
    if (f > hi) f = hi;
    return f;
}

RandomGen RandomGen::FromClock() {
    static std::atomic<uint64_t> counter{0};
    uint64_t t = static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    uint64_t s = static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    RandomGen g;
    g.Seed64(t ^ Rotl(s, 32) ^ (counter.fetch_add(1) * 0xD1B54A32D192ED03ull));
    return g;
}

RandomGen& Random::Global() {
    static RandomGen g = RandomGen::FromClock();
    return g;
}

} // namespace eng
