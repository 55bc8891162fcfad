#pragma once
// Common helpers of the game: the calendar of day numbers, the fixed numbers,
// random helpers and life curves, the money text and a few small formatters.
// Every drawing helper has two forms: one that draws from the global
// generator, and one that draws from a given generator (seeded computations
// run on a local generator and leave the global one alone).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeInfo.h"

namespace eng { class RandomGen; struct Rect; }
class PeopleInfo;

enum BloodType : int {
    BloodType_A = 0,
    BloodType_B = 1,
    BloodType_AB = 2,
    BloodType_O = 3,
};

// One possible blood type with its weight.
struct TempBloodInfo {
    BloodType type = BloodType_A;
    int rate = 0;
    TempBloodInfo() = default;
    TempBloodInfo(BloodType t, int r) : type(t), rate(r) {}
};

class CommonData {
public:
    static constexpr int YearNum = 360;   // days in a year
    static constexpr int MonthNum = 30;   // days in a month
    static constexpr int WeekNum = 7;     // days in a week
    // Every day a game holds (today, a birth, a death, the end of a term)
    // lies within -DayLimit..DayLimit: 100,000 years, past the life of any
    // game, and small enough that sums and differences of days stay far
    // inside int32. A save with a day outside it is refused.
    static constexpr int32_t DayLimit = 100000 * YearNum;

    // ---- calendar ----
    static TimeInfo GetTimeInfo(int day);
    static int GetDaysByOffset(int curday, int offset);
    // The absolute day of the 30th of the month of info.
    static int GetTimeMonthEnd(const TimeInfo& info);
    // The absolute day of 30 December of the year of info.
    static int GetTimeYearEnd(const TimeInfo& info);
    // m * 100 + d.
    static int ConverTodayDate(int m, int d);

    // ---- fixed numbers ----
    static int GetAdultAge() { return 18; }
    static int GetWorkAge() { return 16; }
    // sex true = female.
    static int GetTuiXiuAge(bool sex) { return sex ? 50 : 60; }
    static int PeoAttrMax() { return 255; }
    // Below this no rule takes an attribute: falls are a few points at a
    // time and stop mattering at 0.
    static constexpr int PeoAttrMin = -1000000;
    // Savings (debts below 0) are held within -MoneyLimit..MoneyLimit (10^18),
    // a sum far past any life's income, so that adding up to nine of them
    // cannot overflow.
    static constexpr int64_t MoneyLimit = 1000000000000000000LL;
    // Knowledge (overall and per subject) grows by a few hundred a study.
    static constexpr int64_t KnowledgeLimit = 1000000000000000LL;
    static int GetBeginYear() { return 2022; }

    // ---- random helpers ----
    // Seeds the global generator from the wall clock (ticks mod 300000000).
    static void ResetRandSeed();
    // Tests that need a reproducible world replace the clock by a fixed
    // start: each later ResetRandSeed then seeds with start, start+1, ...
    static void FixClockSeedForTests(int32_t start);
    static void ClearFixedClockSeed();
    // A normal draw with mean u and deviation d; d <= 0 gives u, no draw.
    static float NormalRand(float u, float d);
    static float NormalRand(float u, float d, eng::RandomGen& rng);
    // The Box-Muller step on two uniform draws in [0, 1] (a u1 of 0 counts as 1).
    static float NormalRandFrom(float u1, float u2, float u, float d);
    // Its standard normal part: NormalRandFrom(u1, u2, u, d) is exactly
    // StandardNormalFrom(u1, u2) * d + u, so the part can be kept and scaled later.
    static float StandardNormalFrom(float u1, float u2);
    // A weighted pick of an index (index 0 also wins a draw equal to the sum);
    // an empty list gives 0 without drawing.
    static int RandList(const std::vector<int>& ratelist);
    static int RandList(const std::vector<int>& ratelist, eng::RandomGen& rng);
    static float LinearFunc(float x1, float x2, float y1, float y2, float x);
    static float ParabolaFunc(float x1, float x2, float yCrossover, float yVertex, float x);
    // A day of the year, 1..360.
    static int RandomBirthday();
    static int RandomBirthday(eng::RandomGen& rng);

    // ---- life curves ----
    // The chance of a birth for one partner of that age and sex (true = female).
    static float GetBirthRate(int age, bool sex);
    // 0 for two persons of the same sex, else the product of both rates x 5.
    static float GetTwoBirthRate(int age1, bool sex1, int age2, bool sex2);
    // The same for two persons, with their ages on the absolute day `day`.
    static float GetTwoBirthRate(const PeopleInfo* peo, const PeopleInfo* peo1, int day);

    // ---- blood types ----
    static int GetBloodClass(BloodType t1, BloodType t2);
    static BloodType GetChildBloodType(BloodType t1, BloodType t2);
    static BloodType GetChildBloodType(BloodType t1, BloodType t2, eng::RandomGen& rng);
    static BloodType RandBloodType(const std::vector<TempBloodInfo>& targertlist);
    static BloodType RandBloodType(const std::vector<TempBloodInfo>& targertlist, eng::RandomGen& rng);

    // ---- small helpers and formatting ----
    static bool IsHaveSameValue(const std::vector<int>& targetlist, int newkey);
    // Whether two rectangles overlap. Each is (x, y, width, height) with (x, y)
    // its left and top edge and y growing upward; rectangles that only touch
    // do not collide.
    static bool IsCollisionWIthRect(const eng::Rect& rect1, const eng::Rect& rect2);
    // "hh:mm:ss" of a number of seconds (hours may have more digits).
    static std::string TimeToStr(int s);
    // Digits grouped by threes with ","; a leading "-" is kept in front.
    static std::string SplitStr(std::string_view targetstr);
    // The money text of a decimal number: "¥1,000", "¥10.000亿", "¥1.000兆".
    static std::string MoneySplit(std::string_view targetstr);
    static std::string MoneySplit(int64_t money);
    // "Android Version 2.2"
    static std::string GetGameVersion();
    // Asks the platform to end the application.
    static void QuitGame();
};
