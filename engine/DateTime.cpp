/*
 * Converts between calendar fields and a count of seconds since year 1, and reads and writes RFC
 * 1123 dates on top of that. The conversions go through day numbers: DaysFromCivil and
 * CivilFromDays undo each other, and the time of day is added or split off around them. The
 * current time comes from the system clock as Unix seconds and is shifted by 719162 days to the
 * same zero.
 */
#include "engine/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12 because it indexes the table.
int DaysInMonth(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : d[m - 1];
}

// Days since 0001-01-01 (day 0) of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Five months from March on make 153 days. April is month 1 here, so (153 + 2) / 5 = 31 days
    // lie before it.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era-based day count from 0000-03-01; 0001-01-01 is day 306.
    return era * 146097 + doe - 306;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days, so that the last day of a 400-year era, 146096,
    // gives year 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds down for negative values too: second -1 falls on day -1 with 86399 seconds left, which is
// 23:59:59 of the day before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool EqNoCase(std::string_view a, const char* b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (!b[i] || std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return b[a.size()] == 0;
}

// Takes exactly n digits, with no sign or space, and leaves out alone on failure.
bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

DateTime FromEpochSeconds(int64_t epoch) {
    // Unix epoch 1970-01-01 is day 719162 since 0001-01-01.
    return DateTime::FromSeconds(epoch + 719162LL * 86400);
}

} // namespace

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
    DateTime t;
    int64_t days = FloorDiv(s, 86400);
    int64_t rem = s - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, month, day);  // day 0 was a Monday
    // 1970-01-01 is day 719162, which leaves 3 here and so gives 4, a Thursday.
    int64_t w = days % 7;
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

// The fields sit at fixed positions, so the length check comes first and keeps the indexes below
// inside the text.
std::optional<DateTime> ParseRfc1123(std::string_view s) {
    // "ddd, dd MMM yyyy HH:mm:ss GMT" or "... HH:mm:ss +hhmm" / "+hh:mm"
    if (s.size() < 29) return std::nullopt;
    int wday = -1;
    for (int i = 0; i < 7; ++i)
        if (EqNoCase(s.substr(0, 3), kDays[i])) wday = i + 1;
    if (wday < 0 || s[3] != ',' || s[4] != ' ') return std::nullopt;
    DateTime t;
    if (!Digits(s, 5, 2, t.day) || s[7] != ' ') return std::nullopt;
    t.month = 0;
    for (int i = 0; i < 12; ++i)
        if (EqNoCase(s.substr(8, 3), kMonths[i])) t.month = i + 1;
    if (t.month == 0 || s[11] != ' ') return std::nullopt;
    if (!Digits(s, 12, 4, t.year) || s[16] != ' ') return std::nullopt;
    if (!Digits(s, 17, 2, t.hour) || s[19] != ':' || !Digits(s, 20, 2, t.minute) || s[22] != ':' ||
        !Digits(s, 23, 2, t.second) || s[25] != ' ')
        return std::nullopt;
    // The month has to be known by now, since DaysInMonth looks it up in a table.
    if (t.year < 1 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    std::string_view zone = s.substr(26);
    int64_t offset = 0;
    if (EqNoCase(zone, "GMT")) {
        offset = 0;
    } else if ((zone.size() == 5 || zone.size() == 6) && (zone[0] == '+' || zone[0] == '-')) {
        int hh = 0, mm = 0;
        // The minutes start at 4 in "+02:00" and at 3 in "+0200".
        size_t mpos = zone.size() == 6 ? 4 : 3;
        if (zone.size() == 6 && zone[3] != ':') return std::nullopt;
        if (!Digits(zone, 1, 2, hh) || !Digits(zone, mpos, 2, mm) || hh > 14 || mm > 59) return std::nullopt;
        offset = (hh * 3600LL + mm * 60LL) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // Checked before the shift to UTC, which can move the date to another day.
    if (t.DayOfWeek() != wday) return std::nullopt;  // the weekday must fit the date
    if (offset != 0) {
        // The offset says how far the zone is ahead of UTC: 10:00:00 +0200 becomes 08:00:00.
        int64_t utc = t.ToSeconds() - offset;
        if (utc < 0) return std::nullopt;
        t = DateTime::FromSeconds(utc);
    }
    return t;
}

std::string FormatRfc1123(const DateTime& t) {
    char buf[64];
    // A month out of range prints as Jan instead of reading past the table.
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[t.DayOfWeek() - 1], t.day,
                  kMonths[(t.month >= 1 && t.month <= 12 ? t.month : 1) - 1], t.year, t.hour, t.minute, t.second);
    return buf;
}

DateTime NowUtc() {
    std::timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return FromEpochSeconds(ts.tv_sec);
}

DateTime NowLocal() {
    std::timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    // tm_gmtoff is the local zone's offset in seconds east of UTC at this moment, daylight saving
    // time included.
    return FromEpochSeconds(ts.tv_sec + tm.tm_gmtoff);
}

int64_t NowTicks() {
    std::timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    int64_t localSec = ts.tv_sec + tm.tm_gmtoff + 719162LL * 86400;
    // A tick is 100 ns, so a second has ten million and the nanoseconds are divided by 100.
    return localSec * 10000000LL + ts.tv_nsec / 100;
}

} // namespace eng
