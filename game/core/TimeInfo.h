#pragma once
// The calendar view of an absolute day number: 360-day years of twelve
// 30-day months. Made by CommonData::GetTimeInfo and passed by value.
#include <cstdint>

struct TimeInfo {
    int32_t totalDay = 0;  // the absolute day number
    int32_t year = 0;      // ceil(totalDay / 360)
    int32_t month = 0;     // 1..12
    int32_t day = 0;       // day of the month, 1..30
    int32_t jidu = 0;      // quarter, 1..4
    int32_t jiduday = 0;   // day of the quarter, 1..90
    int32_t yearday = 0;   // day of the year, 1..360

    bool operator==(const TimeInfo&) const = default;
};
