#pragma once
// The absolute day number of a calendar date: 360-day years of twelve 30-day
// months, day 1 being the first of January of year 1 (the inverse of
// CommonData::GetTimeInfo).
namespace testsupport {

constexpr int DayOf(int year, int month, int day) { return (year - 1) * 360 + (month - 1) * 30 + day; }

}  // namespace testsupport
