// The date servers' Date header: a date that is read writes back to a text
// that reads as the same date.
#include "fuzz/FuzzEnv.h"

#include "engine/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto d = eng::ParseRfc1123(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!d) return 0;
    FUZZ_CHECK(d->month >= 1 && d->month <= 12 && d->day >= 1 && d->day <= 31, "a date outside the calendar");
    FUZZ_CHECK(d->hour >= 0 && d->hour < 24 && d->minute >= 0 && d->minute < 60 && d->second >= 0 && d->second <= 60,
               "a time outside the clock");
    std::string again = eng::FormatRfc1123(*d);
    auto e = eng::ParseRfc1123(again);
    FUZZ_CHECK(e && *e == *d, "a read date does not read back: " + again);
    return 0;
}
