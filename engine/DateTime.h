#pragma once
// Calendar date-times (proleptic Gregorian), wall-clock ticks and RFC 1123.
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>

namespace eng {

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    // Seconds since 0001-01-01 00:00:00.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t secondsSinceYear1);
    DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
    // 1 = Monday .. 7 = Sunday.
    int DayOfWeek() const;
    bool operator==(const DateTime&) const = default;
};

// Parses an RFC 1123 date such as "Sun, 06 Nov 1994 08:49:37 GMT" (also the
// "+0000" form). Day and month names are the invariant English ones. The
// result is in UTC; nullopt when the text does not match.
std::optional<DateTime> ParseRfc1123(std::string_view text);
// Writes "Sun, 06 Nov 1994 08:49:37 GMT".
std::string FormatRfc1123(const DateTime& utc);

// Current wall-clock time, local and UTC.
DateTime NowLocal();
DateTime NowUtc();
// 100-nanosecond ticks since 0001-01-01 00:00 local time.
int64_t NowTicks();

} // namespace eng
