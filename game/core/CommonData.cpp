/*
 * Holds the game's shared rules: the day-count calendar, random draws, birth rates, blood
 * inheritance and number formatting. Most random functions come in pairs, where the short form
 * passes the global generator to the one that takes a generator. Weighted choices go through
 * RandList and normal draws through StandardNormalFrom. The only changing state kept here is the
 * fixed-seed switch and its counter, which ResetRandSeed uses.
 */
#include "core/CommonData.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/LgManager.h"
#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Types.h"
#include "people/PeopleInfo.h"

// ---------------------------------------------------------------- calendar

TimeInfo CommonData::GetTimeInfo(int day) {
    // Days count from 1, so the last day of a year or month has remainder 0 and needs its own
    // branch. With YearNum 360 and MonthNum 30, day 360 is year 1, month 12, day 30, quarter 4,
    // quarter day 90; day 361 is year 2, month 1, day 1.
    TimeInfo t;
    t.totalDay = day;
    const int q = day / YearNum;
    const int r = day % YearNum;
    if (r == 0) {  // the last day of year q
        t.year = q;
        t.yearday = YearNum;
    } else {
        t.year = q + 1;
        t.yearday = r;
    }
    const int mq = t.yearday / MonthNum;
    const int mr = t.yearday % MonthNum;
    if (mr == 0) {
        t.month = mq;
        t.day = MonthNum;
    } else {
        t.month = mq + 1;
        t.day = mr;
    }
    t.jidu = (t.month - 1) / 3 + 1;
    t.jiduday = t.yearday - 90 * (t.jidu - 1);
    return t;
}

int CommonData::GetDaysByOffset(int curday, int offset) { return curday + offset; }

int CommonData::GetTimeMonthEnd(const TimeInfo& info) { return info.totalDay - info.day + 30; }

int CommonData::GetTimeYearEnd(const TimeInfo& info) {
    // 390 is 360 plus the 30 that month * 30 takes too much, as months count from 1: day 45 (month
    // 2, day 15) gives 45 - 60 - 15 + 390 = 360.
    return info.totalDay - info.month * 30 - info.day + 390;
}

int CommonData::ConverTodayDate(int m, int d) { return m * 100 + d; }

// ---------------------------------------------------------- random helpers

namespace {
bool g_fixedClockSeed = false;
int32_t g_nextFixedSeed = 0;
}  // namespace

void CommonData::ResetRandSeed() {
    if (g_fixedClockSeed) {
        // Successive resets get start, start + 1 and so on, so a test run repeats the same seeds.
        eng::Random::InitState(g_nextFixedSeed++);
        return;
    }
    const int64_t ticks = eng::NowTicks();
    eng::Random::InitState(static_cast<int32_t>(ticks % 300000000));
}

void CommonData::FixClockSeedForTests(int32_t start) {
    g_fixedClockSeed = true;
    g_nextFixedSeed = start;
}

void CommonData::ClearFixedClockSeed() { g_fixedClockSeed = false; }

float CommonData::NormalRand(float u, float d) { return NormalRand(u, d, eng::Random::Global()); }

float CommonData::NormalRand(float u, float d, eng::RandomGen& rng) {
    if (d <= 0.0f) return u;
    const float u1 = rng.Range(0.0f, 1.0f);
    const float u2 = rng.Range(0.0f, 1.0f);
    return NormalRandFrom(u1, u2, u, d);
}

float CommonData::NormalRandFrom(float u1, float u2, float u, float d) { return StandardNormalFrom(u1, u2) * d + u; }

float CommonData::StandardNormalFrom(float u1, float u2) {
    // The logarithm needs u1 in (0, 1]: a first draw of exactly 0 counts as 1
    // (no extra draw, so the number of draws stays two).
    if (!(u1 > 0.0f)) u1 = 1.0f;
    // Box-Muller transform, using the sine value only. With u1 = 1 the root is 0, so
    // NormalRandFrom returns the mean.
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(u2 * 6.2831855f);
}

int CommonData::RandList(const std::vector<int>& ratelist) {
    return RandList(ratelist, eng::Random::Global());
}

int CommonData::RandList(const std::vector<int>& ratelist, eng::RandomGen& rng) {
    if (ratelist.empty()) return 0;
    int64_t sum = 0;
    for (int w : ratelist) sum += w;
    // Weights {3, 1} give sum 4 and r from 0 to 4: 0 to 2 pick index 0, 3 picks index 1, and 4
    // falls through to index 0, so the odds are 4 to 1. The sum is 64-bit so that large weights do
    // not overflow before the clamp.
    int64_t top = sum + 1;
    if (top > std::numeric_limits<int32_t>::max()) top = std::numeric_limits<int32_t>::max();
    if (top < std::numeric_limits<int32_t>::min()) top = std::numeric_limits<int32_t>::min();
    const int64_t r = rng.Range(0, static_cast<int32_t>(top));
    int64_t acc = 0;
    for (size_t i = 0; i < ratelist.size(); ++i) {
        acc += ratelist[i];
        if (r < acc) return static_cast<int>(i);
    }
    // r equal to the sum: index 0 (it carries one extra unit of weight).
    return 0;
}

float CommonData::LinearFunc(float x1, float x2, float y1, float y2, float x) {
    return (y2 - y1) * ((x - x1) / (x2 - x1)) + y1;
}

float CommonData::ParabolaFunc(float x1, float x2, float yCrossover, float yVertex, float x) {
    // The curve takes yCrossover at x1 and x2 and yVertex halfway between: at x = c the two
    // factors cancel the divisor. x1 and x2 must differ.
    const float c = (x1 + x2) * 0.5f;
    return (x - x2) * ((x - x1) * ((yVertex - yCrossover) / ((c - x1) * (c - x2)))) + yCrossover;
}

int CommonData::RandomBirthday() { return RandomBirthday(eng::Random::Global()); }

int CommonData::RandomBirthday(eng::RandomGen& rng) { return rng.Range(0, 360) + 1; }

// ------------------------------------------------------------- life curves

float CommonData::GetBirthRate(int age, bool sex) {
    if (age < GetAdultAge()) return 0.0f;
    const float a = static_cast<float>(age);
    float rate;
    if (sex) {  // female
        // The pieces meet at 35 and 70, so the rate does not jump there. The curve peaks at 0.308
        // halfway, at 26.5; the 0.005 floor takes over past 150, where the line would go on
        // falling.
        if (age <= 35) return ParabolaFunc(18.0f, 35.0f, 0.28f, 0.308f, a);
        rate = age <= 70 ? LinearFunc(35.0f, 70.0f, 0.28f, 0.02f, a)
                         : LinearFunc(70.0f, 150.0f, 0.02f, 0.005f, a);
        return rate < 0.005f ? 0.005f : rate;
    }
    // Same shape for men: peak 0.3584 at 31.5, joints at 45 and 80, floor 0.08 past 250.
    if (age <= 45) return ParabolaFunc(18.0f, 45.0f, 0.32f, 0.3584f, a);
    rate = age <= 80 ? LinearFunc(45.0f, 80.0f, 0.32f, 0.15f, a)
                     : LinearFunc(80.0f, 250.0f, 0.15f, 0.08f, a);
    return rate < 0.08f ? 0.08f : rate;
}

float CommonData::GetTwoBirthRate(int age1, bool sex1, int age2, bool sex2) {
    if (sex1 == sex2) return 0.0f;
    // A woman of 35 and a man of 45 give 0.28 * 0.32 * 5 = 0.448.
    return GetBirthRate(age1, sex1) * GetBirthRate(age2, sex2) * 5.0f;
}

float CommonData::GetTwoBirthRate(const PeopleInfo* peo, const PeopleInfo* peo1, int day) {
    if (peo == nullptr || peo1 == nullptr) return 0.0f;  // no couple
    return GetTwoBirthRate(peo->Age2(day), peo->Sex, peo1->Age2(day), peo1->Sex);
}

// -------------------------------------------------------------- blood types

int CommonData::GetBloodClass(BloodType t1, BloodType t2) {
    // The table is symmetric, so the parents' order does not matter: A with O and O with A are
    // both 3. The classes index the weight rows in GetChildBloodType, except 9 (O, O), which has
    // no row.
    static const int kClass[4][4] = {
        // A  B  AB O
        {0, 1, 2, 3},  // A
        {1, 4, 5, 6},  // B
        {2, 5, 7, 8},  // AB
        {3, 6, 8, 9},  // O
    };
    const int a = static_cast<int>(t1), b = static_cast<int>(t2);
    if (a < 0 || a > 3 || b < 0 || b > 3) return -1;
    return kClass[a][b];
}

BloodType CommonData::GetChildBloodType(BloodType t1, BloodType t2) {
    return GetChildBloodType(t1, t2, eng::Random::Global());
}

BloodType CommonData::GetChildBloodType(BloodType t1, BloodType t2, eng::RandomGen& rng) {
    // Weights of A, B, AB, O by class (0 = the type is impossible).
    static const int kWeights[9][4] = {
        {15, 0, 0, 1},  // A, A
        {3, 3, 9, 1},   // A, B
        {4, 1, 3, 0},   // A, AB
        {3, 0, 0, 1},   // A, O
        {0, 15, 0, 1},  // B, B
        {1, 4, 3, 0},   // B, AB
        {0, 3, 0, 1},   // B, O
        {1, 1, 2, 0},   // AB, AB
        {1, 1, 0, 0},   // AB, O
    };
    const int cls = GetBloodClass(t1, t2);
    if (cls == 9) return BloodType_O;
    if (cls < 0 || cls > 8) return BloodType_A;
    std::vector<TempBloodInfo> list;
    for (int t = 0; t < 4; ++t) {
        // Impossible types must be left out, not passed with weight 0, because RandList gives its
        // extra unit to index 0. For B and O that would be A; with the filter the list is B 3, O
        // 1, and the extra unit goes to B.
        if (kWeights[cls][t] > 0) list.emplace_back(static_cast<BloodType>(t), kWeights[cls][t]);
    }
    return RandBloodType(list, rng);
}

BloodType CommonData::RandBloodType(const std::vector<TempBloodInfo>& targertlist) {
    return RandBloodType(targertlist, eng::Random::Global());
}

BloodType CommonData::RandBloodType(const std::vector<TempBloodInfo>& targertlist, eng::RandomGen& rng) {
    if (targertlist.empty()) {
        eng::Log::Error("RandBloodType(List<TempBloodInfo>targertlist == 0 )");
        return BloodType_A;
    }
    std::vector<int> rates;
    rates.reserve(targertlist.size());
    for (const TempBloodInfo& info : targertlist) rates.push_back(info.rate);
    return targertlist[static_cast<size_t>(RandList(rates, rng))].type;
}

// -------------------------------------------------- helpers and formatting

bool CommonData::IsHaveSameValue(const std::vector<int>& targetlist, int newkey) {
    for (int v : targetlist) {
        if (v == newkey) return true;
    }
    return false;
}

bool CommonData::IsCollisionWIthRect(const eng::Rect& rect1, const eng::Rect& rect2) {
    // The tests take x as the left edge and y as the top one, with heights reaching towards
    // smaller y. Rectangles that only touch do not collide: y 10 with height 4 against y 6 gives 4
    // <= 4.
    const float x1 = rect1.x, y1 = rect1.y, w1 = rect1.w, h1 = rect1.h;
    const float x2 = rect2.x, y2 = rect2.y, w2 = rect2.w, h2 = rect2.h;
    if (x1 >= x2 && w2 <= x1 - x2) return false;
    if (x1 <= x2 && w1 <= x2 - x1) return false;
    if (y1 >= y2 && h1 <= y1 - y2) return false;
    if (y1 <= y2 && h2 <= y2 - y1) return false;
    return true;
}

std::string CommonData::TimeToStr(int s) {
    // Hours do not wrap at a day: 90000 gives 25:00:00.
    return eng::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s % 3600 / 60, s % 3600 % 60);
}

std::string CommonData::SplitStr(std::string_view targetstr) {
    if (targetstr.size() < 4) return std::string(targetstr);
    bool minus = false;
    if (targetstr.front() == '-') {
        minus = true;
        targetstr.remove_prefix(1);
    }
    std::string out;
    if (minus) out.push_back('-');
    const size_t n = targetstr.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 becomes 1,234,567.
        // The sign is taken off first, or -123456 would get a comma right after it.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(targetstr[i]);
    }
    return out;
}

std::string CommonData::MoneySplit(std::string_view targetstr) {
    static const char* const kYuan = "\xC2\xA5";  // ¥ (U+00A5)
    const size_t len = targetstr.size();
    if (len <= 9) return std::string(kYuan) + SplitStr(targetstr);
    // The sign counts in the length. 1234567890 has ten characters, so the head is 12, the tail
    // 345, and the result ¥12.345 with the unit for 8; later digits are cut off, not rounded.
    const size_t headLen = len <= 16 ? len - 8 : len - 16;
    const int unit = len <= 16 ? 8 : 16;
    std::string head(targetstr.substr(0, headLen));
    // A negative sixteen-digit amount leaves only the sign in front of the
    // point: show a zero there (¥-0.100兆).
    if (head == "-") head = "-0";
    const std::string tail(targetstr.substr(headLen, 3));
    return eng::Format("{0}{1}.{2}{3}", kYuan, SplitStr(head), tail, LgManager::GetMoneyUnit(unit));
}

std::string CommonData::MoneySplit(int64_t money) { return MoneySplit(std::to_string(money)); }

std::string CommonData::GetGameVersion() {
    return eng::Format("{0} {1}", std::string("Android") + " Version", "2.2");
}

void CommonData::QuitGame() { eng::Lifecycle::RequestQuit(); }
