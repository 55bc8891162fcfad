#pragma once
// The values a stored number may take: a closed range, and optionally a test
// for ranges with gaps (an enumeration, an id that must name a table row). A
// reader refuses a value outside it, so the rules that use the value never
// see one they cannot handle.
#include <cstdint>
#include <limits>

#include "core/CommonData.h"

struct SaveDomain {
    int64_t min = std::numeric_limits<int64_t>::min();
    int64_t max = std::numeric_limits<int64_t>::max();
    bool (*check)(int64_t) = nullptr;

    constexpr bool Holds(int64_t v) const { return v >= min && v <= max && (!check || check(v)); }

    // Any value of the stored type.
    static constexpr SaveDomain Any() { return {}; }
    static constexpr SaveDomain Range(int64_t lo, int64_t hi) { return {lo, hi, nullptr}; }
    // A day number of the calendar (birth, death, the start of a job).
    static constexpr SaveDomain Days() { return {-CommonData::DayLimit, CommonData::DayLimit, nullptr}; }
    // The values `test` accepts (it sees only values within the stored type).
    static constexpr SaveDomain Where(bool (*test)(int64_t)) {
        return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), test};
    }
    static constexpr SaveDomain Where(int64_t lo, int64_t hi, bool (*test)(int64_t)) { return {lo, hi, test}; }
};
