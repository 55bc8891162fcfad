#pragma once
// A masked whole number. The shown number is never kept as such: `value`
// holds it plus the offset `initVaule`. All arithmetic wraps modulo 2^64, so
// the shown number is exact over the whole int64 range whatever the offset.
// Saves store the shown number only; the offset never leaves memory.
#include <cstdint>

class TempData {
public:
    int64_t initVaule = 0;  // the offset, fixed for the life of this value
    int64_t value = 0;      // offset + shown number

    // Zero-filled: offset 0, shows 0.
    TempData() = default;
    // The constructor the holders use (the flag is not read): a random offset
    // in -999999999 .. -1 from the private generator; shows 0.
    explicit TempData(bool f);
    // A value that shows 0 with the given offset.
    explicit TempData(int init);

    int64_t GetShowValue() const;
    void SetValue(int64_t v);
    void AddValue(int64_t addv);
    // The same as AddValue.
    void ChangeValue(int64_t v);
    // Shows 0 again; the offset stays.
    void ResetValue();
    int64_t GetInitValue() const { return initVaule; }
};
