/*
 * Checks the static helpers of CommonData against values worked out by hand: the 360-day calendar,
 * text formats, birth-rate curves, random picks and blood types. The random helpers take a
 * generator, so a test can run a second one from the same seed beside it and compare the number of
 * draws as well as the result. That number matters because one draw more or less shifts all later
 * values of the same generator. Tests that need known values from the global generator seed it
 * themselves.
 */
#include "core/CommonData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "people/PeopleInfo.h"

namespace {

// ---------------------------------------------------------------- calendar

struct DayCase {
    int day;
    TimeInfo expect;  // totalDay, year, month, day, jidu, jiduday, yearday
};

TEST(CommonDataTest, GetTimeInfoKnownDays) {
    // Days count from 1, with 30 to a month and 360 to a year. Day 727561 is 2021 full years, 2021
    // * 360 = 727560 days, plus one, so 1 January 2022. Day 91 follows three full months: 1 April,
    // the first day of the second jidu.
    const DayCase cases[] = {
        {360, {360, 1, 12, 30, 4, 90, 360}},
        {361, {361, 2, 1, 1, 1, 1, 1}},
        {2022 * 360 - 359, {727561, 2022, 1, 1, 1, 1, 1}},  // a new game's first day
        {727920, {727920, 2022, 12, 30, 4, 90, 360}},
        {91, {91, 1, 4, 1, 2, 1, 91}},
        {1, {1, 1, 1, 1, 1, 1, 1}},
        {90, {90, 1, 3, 30, 1, 90, 90}},
        {0, {0, 0, 12, 30, 4, 90, 360}},  // not a game day; reads as 30 Dec of year 0
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(CommonData::GetTimeInfo(c.day), c.expect) << "day " << c.day;
    }
}

TEST(CommonDataTest, GetTimeInfoIsConsistentOverSeveralYears) {
    for (int d = 1; d <= 4 * 360; ++d) {
        const TimeInfo t = CommonData::GetTimeInfo(d);
        ASSERT_GE(t.month, 1);
        ASSERT_LE(t.month, 12);
        ASSERT_GE(t.day, 1);
        ASSERT_LE(t.day, 30);
        // Rebuilds the day number from the fields, so no two days can share a date. Day 400 reads
        // as year 2, month 2, day 10: 360 + 30 + 10 = 400, with yearday 40, jidu (2 + 2) / 3 = 1
        // and jiduday 40.
        ASSERT_EQ((t.year - 1) * 360 + (t.month - 1) * 30 + t.day, d);
        ASSERT_EQ(t.yearday, (t.month - 1) * 30 + t.day);
        ASSERT_EQ(t.jidu, (t.month + 2) / 3);
        ASSERT_EQ(t.jiduday, t.yearday - 90 * (t.jidu - 1));
        ASSERT_GE(t.jiduday, 1);
        ASSERT_LE(t.jiduday, 90);
    }
}

TEST(CommonDataTest, MonthAndYearEnds) {
    // 727560, so base + n is day n of 2022. 17 March is day 77 and its month ends on day 90.
    const int base = 2022 * 360 - 360;  // the day before 1 January 2022
    const TimeInfo march17 = CommonData::GetTimeInfo(base + 2 * 30 + 17);
    EXPECT_EQ(CommonData::GetTimeMonthEnd(march17), base + 2 * 30 + 30);
    for (int yd = 1; yd <= 360; ++yd) {
        const TimeInfo t = CommonData::GetTimeInfo(base + yd);
        ASSERT_EQ(CommonData::GetTimeYearEnd(t), base + 360) << "year day " << yd;
        ASSERT_EQ(CommonData::GetTimeInfo(CommonData::GetTimeMonthEnd(t)).day, 30);
        ASSERT_EQ(CommonData::GetTimeInfo(CommonData::GetTimeMonthEnd(t)).month, t.month);
    }
    // The month goes in the hundreds: 12 * 100 + 31. A 31st is accepted here although the game's
    // months end at 30.
    EXPECT_EQ(CommonData::ConverTodayDate(12, 31), 1231);
    EXPECT_EQ(CommonData::GetDaysByOffset(727561, -361), 727200);
}

// ------------------------------------------------------------- formatting

TEST(CommonDataTest, TimeToStr) {
    EXPECT_EQ(CommonData::TimeToStr(0), "00:00:00");
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours don't wrap at 24 and may take more than two digits, as
    // the next case shows.
    EXPECT_EQ(CommonData::TimeToStr(3725), "01:02:05");
    EXPECT_EQ(CommonData::TimeToStr(100 * 3600), "100:00:00");
    EXPECT_EQ(CommonData::TimeToStr(59), "00:00:59");
}

TEST(CommonDataTest, SplitStr) {
    // The minus is not a digit for the grouping: "-123" must not become "-,123", while "-1234"
    // does get its comma.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},       {"-12", "-12"},       {"-123", "-123"},
        {"1000", "1,000"},    {"123456", "123,456"}, {"1234567", "1,234,567"},
        {"-1234567", "-1,234,567"}, {"-1234", "-1,234"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CommonData::SplitStr(in), out) << in;
}

TEST(CommonDataTest, MoneySplit) {
    // The form depends on the length of the number's text, minus included: up to nine characters
    // in full, ten to sixteen divided by 10^8, from seventeen divided by 10^16. 1999999999 has
    // ten, and 19.99999999 is cut to 19.999. The magnitude of INT64_MIN doesn't fit in int64_t, so
    // simply negating it would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "¥0"},
        {-12, "¥-12"},
        {1000, "¥1,000"},
        {-99999999, "¥-99,999,999"},
        {999999999, "¥999,999,999"},
        {1000000000, "¥10.000亿"},            // ten characters: the 亿 form
        {-123456789, "¥-1.234亿"},            // the minus counts as a character
        {1999999999, "¥19.999亿"},            // cut, not rounded
        {9999999999999999, "¥99,999,999.999亿"},
        {10000000000000000, "¥1.000兆"},      // seventeen characters: the 兆 form
        {-1000000000000000, "¥-0.100兆"},     // a zero before the point, not "¥-.100兆"
        {-9999999999999999, "¥-0.999兆"},
        {INT64_MAX, "¥922.337兆"},
        {INT64_MIN, "¥-922.337兆"},
    };
    for (const auto& [money, text] : cases) {
        EXPECT_EQ(CommonData::MoneySplit(money), text) << money;
        EXPECT_EQ(CommonData::MoneySplit(std::to_string(money)), text) << money;
    }
}

TEST(CommonDataTest, GameVersion) { EXPECT_EQ(CommonData::GetGameVersion(), "Android Version 2.2"); }

// ------------------------------------------------------------- life curves

TEST(CommonDataTest, GetBirthRate) {
    struct Case { int age; bool sex; float rate; };
    // Both curves are 0 below 18, then a parabola, two falling lines and a constant. For a woman
    // the first line drops from 0.28 at 35 to 0.02 at 70, so 36 gives 0.28 - 0.26 / 35 =
    // 0.2725714. The second reaches 0.005 at 150, so 71 gives 0.02 - 0.015 / 80 = 0.0198125. A
    // man's lines start at 45 and 80 and end at 250.
    const Case cases[] = {
        {0, true, 0.0f},     {17, true, 0.0f},   {17, false, 0.0f},
        {18, true, 0.28f},   {35, true, 0.28f},  {36, true, 0.2725714f},
        {70, true, 0.02f},   {71, true, 0.0198125f}, {150, true, 0.005f},
        {200, true, 0.005f}, {18, false, 0.32f}, {45, false, 0.32f},
        {80, false, 0.15f},  {81, false, 0.1495882f}, {250, false, 0.08f},
        {300, false, 0.08f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CommonData::GetBirthRate(c.age, c.sex), c.rate, 1e-6f)
            << "age " << c.age << (c.sex ? " female" : " male");
    }
    // The parabolas peak in the middle of their range.
    EXPECT_NEAR(CommonData::GetBirthRate(26, true), 0.28f + 0.0003875432f * 8 * 9, 1e-6f);
    // The arguments are both ends, the value at the ends, the peak value and its place. The factor
    // used above follows from them: (0.308 - 0.28) / 8.5^2 = 0.0003875.
    EXPECT_NEAR(CommonData::ParabolaFunc(18, 35, 0.28f, 0.308f, 26.5f), 0.308f, 1e-6f);
    EXPECT_NEAR(CommonData::ParabolaFunc(18, 45, 0.32f, 0.3584f, 31.5f), 0.3584f, 1e-6f);
    // The lines are not clamped outside their ends.
    EXPECT_NEAR(CommonData::LinearFunc(0, 10, 0, 1, 20), 2.0f, 1e-6f);
}

TEST(CommonDataTest, GetTwoBirthRate) {
    // The next test expects 0.5517 for the same two ages; the tolerance of 1e-3 covers both
    // figures.
    EXPECT_NEAR(CommonData::GetTwoBirthRate(26, true, 31, false), 0.5514f, 1e-3f);
    EXPECT_FLOAT_EQ(CommonData::GetTwoBirthRate(26, true, 31, false),
                    CommonData::GetTwoBirthRate(31, false, 26, true));
    for (int age : {18, 26, 40, 90}) {
        EXPECT_EQ(CommonData::GetTwoBirthRate(age, true, 30, true), 0.0f);
        EXPECT_EQ(CommonData::GetTwoBirthRate(age, false, 30, false), 0.0f);
    }
    // One partner below 18 has a rate of 0, and that alone makes the pair's rate 0.
    EXPECT_EQ(CommonData::GetTwoBirthRate(17, true, 30, false), 0.0f);
}

TEST(CommonDataTest, GetTwoBirthRateOfTwoPersons) {
    const int day = 2030 * 360;
    PeopleInfo woman(1), man(2), other(3);
    woman.Sex = true;
    woman.dateofBirth = day - 26 * 360;  // 26 on `day`
    man.Sex = false;
    // 200 days past the 31st birthday: ages count full years of 360 days, so this is still 31.
    man.dateofBirth = day - 31 * 360 - 200;  // 31 on `day`
    other.Sex = true;
    other.dateofBirth = day - 30 * 360;
    ASSERT_EQ(woman.Age2(day), 26);
    ASSERT_EQ(man.Age2(day), 31);
    EXPECT_FLOAT_EQ(CommonData::GetTwoBirthRate(&man, &woman, day),
                    CommonData::GetTwoBirthRate(31, false, 26, true));
    EXPECT_NEAR(CommonData::GetTwoBirthRate(&woman, &man, day), 0.5517f, 1e-3f);
    EXPECT_EQ(CommonData::GetTwoBirthRate(&woman, &other, day), 0.0f);
    // Ages on the given day, not today: twelve years earlier the woman is 14.
    EXPECT_EQ(CommonData::GetTwoBirthRate(&woman, &man, day - 12 * 360), 0.0f);
    EXPECT_EQ(CommonData::GetTwoBirthRate(&woman, nullptr, day), 0.0f);
}

// ---------------------------------------------------------- random helpers

// Two generators with the same seed stay in step when each consumes the same
// number of draws.
bool InStep(eng::RandomGen& a, eng::RandomGen& b) {
    // Draws four values from both generators and so moves them on; call it after the other draws
    // of a test.
    for (int i = 0; i < 4; ++i) {
        if (a.NextU32() != b.NextU32()) return false;
    }
    return true;
}

TEST(CommonDataTest, RandListEmptyDrawsNothing) {
    eng::RandomGen a(42), b(42);
    EXPECT_EQ(CommonData::RandList({}, a), 0);
    EXPECT_TRUE(InStep(a, b));
}

TEST(CommonDataTest, RandListZeroWeightsGiveZeroAfterOneDraw) {
    eng::RandomGen a(7), b(7);
    EXPECT_EQ(CommonData::RandList({0, 0, 0}, a), 0);
    // With a weight sum of 0 the range holds only the value 0, yet asking for it still uses up a
    // draw.
    b.Range(0, 1);
    EXPECT_TRUE(InStep(a, b));
}

TEST(CommonDataTest, RandListDrawEqualToSumPicksIndexZero) {
    // [0, 0, 5]: r in 0..5; 0..4 give index 2 and r = 5 gives index 0.
    eng::RandomGen rng(1234);
    int zero = 0, two = 0;
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        const int k = CommonData::RandList({0, 0, 5}, rng);
        ASSERT_TRUE(k == 0 || k == 2) << k;
        (k == 0 ? zero : two)++;
    }
    // The seed is fixed, so the outcome repeats. The tolerance is over six standard deviations of
    // the share, about 0.0015 for 60000 picks, and leaves room for another seed.
    EXPECT_NEAR(zero / double(n), 1.0 / 6.0, 0.01);
    // The same draws, replayed: each pick follows r directly.
    eng::RandomGen a(99), b(99);
    for (int i = 0; i < 200; ++i) {
        // The upper end of an integer Range is excluded, so this gives 0 to 5, the same r that
        // RandList draws for a weight sum of 5.
        const int r = b.Range(0, 6);
        ASSERT_EQ(CommonData::RandList({0, 0, 5}, a), r == 5 ? 0 : 2);
    }
}

TEST(CommonDataTest, RandListIndexZeroCarriesOneExtraUnit) {
    eng::RandomGen rng(5);
    const int n = 90000;
    int counts[3] = {0, 0, 0};
    // The weights sum to 2, so r is 0, 1 or 2: 0 picks index 0, 1 picks index 1, and 2, equal to
    // the sum, goes back to index 0. Equal weights therefore give 2/3 and 1/3.
    for (int i = 0; i < n; ++i) counts[CommonData::RandList({1, 1}, rng)]++;
    EXPECT_NEAR(counts[0] / double(n), 2.0 / 3.0, 0.01);
    EXPECT_NEAR(counts[1] / double(n), 1.0 / 3.0, 0.01);
    for (int i = 0; i < 1000; ++i) {
        const int k = CommonData::RandList({3, 0, 2}, rng);
        // A weight of 0 rules out any index but the first, which keeps its one extra unit.
        ASSERT_NE(k, 1);
    }
}

TEST(CommonDataTest, RandListGlobalOverloadUsesGlobalGenerator) {
    eng::Random::InitState(321);
    std::vector<int> picks;
    for (int i = 0; i < 20; ++i) picks.push_back(CommonData::RandList({4, 5, 6}));
    eng::RandomGen local(321);
    // Equal picks all the way show that the short overload draws from the global generator and
    // takes nothing more from it than the long one does.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CommonData::RandList({4, 5, 6}, local), picks[i]);
}

TEST(CommonDataTest, NormalRandWithoutDeviationReturnsMeanWithoutDrawing) {
    eng::RandomGen a(11), b(11);
    // A deviation of zero or below returns the mean untouched, hence the exact comparison of
    // floats.
    EXPECT_EQ(CommonData::NormalRand(10.0f, 0.0f, a), 10.0f);
    EXPECT_EQ(CommonData::NormalRand(-3.5f, -1.0f, a), -3.5f);
    EXPECT_TRUE(InStep(a, b));
}

TEST(CommonDataTest, NormalRandConsumesExactlyTwoFloatDraws) {
    eng::RandomGen a(77), b(77);
    const float v = CommonData::NormalRand(10.0f, 2.0f, a);
    // Drawn in two statements because C++ leaves the order in which function arguments are
    // evaluated open, and the two values are not interchangeable: the logarithm is taken of the
    // first.
    const float u1 = b.Range(0.0f, 1.0f);
    const float u2 = b.Range(0.0f, 1.0f);
    EXPECT_EQ(v, CommonData::NormalRandFrom(u1, u2, 10.0f, 2.0f));
    EXPECT_TRUE(InStep(a, b));
}

TEST(CommonDataTest, NormalRandFirstDrawOfZeroGivesTheMean) {
    // Seed 4994951 makes the first float draw exactly 0; ln 0 must not be taken.
    eng::RandomGen probe(4994951);
    // Checks the precondition: if this seed no longer gave 0, the rest of the test would not reach
    // the special case.
    ASSERT_EQ(probe.Range(0.0f, 1.0f), 0.0f) << "the generator changed: find another seed";
    eng::RandomGen a(4994951), b(4994951);
    const float v = CommonData::NormalRand(10.0f, 2.0f, a);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(v, 10.0f);
    b.Range(0.0f, 1.0f);
    b.Range(0.0f, 1.0f);
    EXPECT_TRUE(InStep(a, b));  // still two draws
    EXPECT_EQ(CommonData::NormalRandFrom(0.0f, 0.3f, 5.0f, 1.0f), 5.0f);
}

TEST(CommonDataTest, NormalRandHasItsMeanAndDeviation) {
    eng::RandomGen rng(2024);
    const int n = 40000;
    double sum = 0, sq = 0;
    for (int i = 0; i < n; ++i) {
        const float v = CommonData::NormalRand(10.0f, 2.0f, rng);
        ASSERT_TRUE(std::isfinite(v));
        sum += v;
        sq += double(v) * v;
    }
    const double mean = sum / n;
    // Mean of the squares minus square of the mean. With 40000 values the mean is uncertain by
    // about 2 / 200 = 0.01, so 0.05 is five times that.
    const double sd = std::sqrt(sq / n - mean * mean);
    EXPECT_NEAR(mean, 10.0, 0.05);
    EXPECT_NEAR(sd, 2.0, 0.05);
}

TEST(CommonDataTest, RandomBirthdayCoversOneTo360) {
    eng::RandomGen rng(3);
    bool seen1 = false, seen360 = false;
    // If the days are equally likely, each comes up about 55 times in 20000 draws, so missing
    // either end points to a wrong range.
    for (int i = 0; i < 20000; ++i) {
        const int d = CommonData::RandomBirthday(rng);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 360);
        seen1 |= d == 1;
        seen360 |= d == 360;
    }
    EXPECT_TRUE(seen1);
    EXPECT_TRUE(seen360);
}

TEST(CommonDataTest, ResetRandSeedReseedsTheGlobalGenerator) {
    eng::Random::InitState(555);
    const uint32_t fixed = eng::Random::Global().NextU32();
    // From here on the global generator follows no fixed seed, so a test that relies on its values
    // has to call InitState first.
    CommonData::ResetRandSeed();
    // Seeded from the clock, not left on the fixed stream (fails only if the
    // clock seed happens to be 555).
    EXPECT_NE(eng::Random::Global().NextU32(), fixed);
}

// -------------------------------------------------------------- blood types

TEST(CommonDataTest, BloodClassesAreUnordered) {
    // Ten classes for the unordered pairs, 4 + 3 + 2 + 1, numbered along the rows from the
    // diagonal on. The table is symmetric: (1, 3) and (3, 1) are both 6.
    const int expect[4][4] = {{0, 1, 2, 3}, {1, 4, 5, 6}, {2, 5, 7, 8}, {3, 6, 8, 9}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(CommonData::GetBloodClass(BloodType(a), BloodType(b)), expect[a][b]);
}

TEST(CommonDataTest, ChildBloodTypes) {
    eng::RandomGen rng(8);
    // The results are random, so each pairing is tried many times. AB with O can give neither AB
    // nor O, since the child gets one of A and B from one parent and O from the other; B with O
    // may give O because a B parent can carry O unseen.
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(CommonData::GetChildBloodType(BloodType_O, BloodType_O, rng), BloodType_O);
        const BloodType t = CommonData::GetChildBloodType(BloodType_AB, BloodType_O, rng);
        EXPECT_TRUE(t == BloodType_A || t == BloodType_B) << t;
        const BloodType s = CommonData::GetChildBloodType(BloodType_B, BloodType_O, rng);
        EXPECT_TRUE(s == BloodType_B || s == BloodType_O) << s;
    }
    // O, O is decided without a draw.
    eng::RandomGen a(1), b(1);
    CommonData::GetChildBloodType(BloodType_O, BloodType_O, a);
    EXPECT_TRUE(InStep(a, b));
}

TEST(CommonDataTest, RandBloodTypeOfEmptyListLogsAndGivesA) {
    eng::LogCapture cap;
    EXPECT_EQ(CommonData::RandBloodType({}), BloodType_A);
    EXPECT_TRUE(cap.Contains("RandBloodType(List<TempBloodInfo>targertlist == 0 )"));
    // A single entry leaves nothing to choose, so the result is certain without seeding a
    // generator.
    EXPECT_EQ(CommonData::RandBloodType({TempBloodInfo(BloodType_AB, 3)}), BloodType_AB);
}

TEST(CommonDataTest, IsHaveSameValue) {
    const std::vector<int> list = {3, 9, -1};
    // -1 is looked up like any other value and has no special meaning here.
    EXPECT_TRUE(CommonData::IsHaveSameValue(list, -1));
    EXPECT_FALSE(CommonData::IsHaveSameValue(list, 4));
    EXPECT_FALSE(CommonData::IsHaveSameValue({}, 0));
}

} // namespace
