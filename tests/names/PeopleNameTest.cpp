/*
 * Pins the lookups, sizes and random draws that PeopleName builds on its name tables. Kind 0 holds
 * surnames, kind 1 the given names used when the sex flag is true, and the other kinds tried here
 * share one table with kind 2. Expected texts are literals at fixed indices, so a moved or dropped
 * row shows up as a wrong name. Random draws are repeatable because the global generator is seeded
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "names/PeopleName.h"

TEST(PeopleName, LookupsAtArrayBoundaries) {
    struct Case {
        int type;
        int index;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 0, "赵"},      {0, 240, "栾"},    {0, 241, "暴"},     {0, 406, "上官"},
        {0, 451, "谷梁"},  {0, 452, "楚"},    {0, 488, "谯笪"},   {0, 495, "福"},
        {2, 0, "之玉"},    {2, 880, "康胜"},  {2, 881, "康盛"},   {2, 1560, "发有"},
        {2, 1561, "舡邱"}, {2, 2189, "棋机"}, {2, 2190, "乞"},    {2, 2305, "囧"},
        {7, 0, "之玉"},    {-3, 2305, "囧"},  {1, 0, "醉易"},     {1, 4158, "美茹"},
        {1, 1879, "\u3000奇思"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeopleName::GetSur_Name(c.type, c.index), c.text) << c.type << "/" << c.index;
    // The short forms pick the kind themselves: surnames use 0, a false sex flag 2 and a true one
    // 1.
    EXPECT_EQ(PeopleName::GetSurName(406), "上官");
    EXPECT_EQ(PeopleName::GetName(false, 2190), "乞");
    EXPECT_EQ(PeopleName::GetName(true, 2518), "芹");
}

TEST(PeopleName, SizesOfTheKinds) {
    EXPECT_EQ(PeopleName::GetSur_NameSize(0), 496);
    EXPECT_EQ(PeopleName::GetSur_NameSize(1), 4159);
    EXPECT_EQ(PeopleName::GetSur_NameSize(2), 2306);
    EXPECT_EQ(PeopleName::GetSur_NameSize(5), 2306);
    std::vector<PeopleName::NameArray> list;
    EXPECT_EQ(PeopleName::InitPeoNameList(list, 0), 496);
    // The kind's arrays are appended to what the list already holds.
    EXPECT_EQ(PeopleName::InitPeoNameList(list, 2), 496 + 2306);
    // The return value counts names while the list counts arrays: 496 + 2306 = 2802 names lie in 5
    // arrays.
    EXPECT_EQ(list.size(), 5u);
}

TEST(PeopleName, CompoundSurnamesStandWhereSaved) {
    std::vector<int> compound;
    // size() counts UTF-8 bytes, and a Han character in these tables takes three.
    for (int i = 0; i < 496; ++i)
        if (PeopleName::GetSurName(i).size() == 6) compound.push_back(i);  // two Han characters
    std::vector<int> expected;
    // The scan collects indices in ascending order, so the ranges must be appended that way too:
    // 46 + 8 + 4 + 3 = 61 entries.
    for (int i = 406; i <= 451; ++i) expected.push_back(i);
    for (int i = 460; i <= 467; ++i) expected.push_back(i);
    for (int i = 475; i <= 478; ++i) expected.push_back(i);
    expected.insert(expected.end(), {485, 488, 493});
    EXPECT_EQ(compound, expected);
}

TEST(PeopleName, OutOfRangeGivesTaviloAndLogsOnlyNegatives) {
    struct Case {
        int type;
        int index;
        const char* logLine;  // nullptr: nothing logged
    };
    const std::vector<Case> cases = {
        {1, 4159, nullptr},
        {1, INT_MAX, nullptr},
        {0, 496, nullptr},
        {2, 2306, nullptr},
        {1, -1, "error GetSur_Name: type= 1index= -1"},
        {0, -1, "error GetSur_Name: type= 0index= -1"},
        {2, -5, "error GetSur_Name: type= 2index= -5"},
        {9, INT_MIN, "error GetSur_Name: type= 9index= -2147483648"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps log lines of earlier cases out of the count.
        eng::LogCapture log;
        EXPECT_EQ(PeopleName::GetSur_Name(c.type, c.index), "tavilo") << c.type << "/" << c.index;
        if (c.logLine) {
            // ASSERT stops the test here, so lines()[0] is not read from an empty list.
            ASSERT_EQ(log.lines().size(), 1u) << c.index;
            EXPECT_EQ(log.lines()[0], c.logLine);
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.index;
        }
    }
    // One capture spans both calls below, so the silent one has to come first.
    eng::LogCapture log;
    EXPECT_EQ(PeopleName::GetName(true, 4159), "tavilo");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(PeopleName::GetName(true, -1), "tavilo");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "error GetSur_Name: type= 1index= -1");
}

TEST(PeopleName, FullNameJoinsWithoutSeparator) {
    EXPECT_EQ(PeopleName::GetFullName(false, 0, 0), "赵之玉");
    EXPECT_EQ(PeopleName::GetFullName(true, 406, 0), "上官醉易");
    // Blanks inside given names are kept, nothing is trimmed.
    EXPECT_EQ(PeopleName::GetFullName(true, 0, 1879), "赵\u3000奇思");
    EXPECT_EQ(PeopleName::GetFullName(true, 0, 2046), "赵善和\u3000");
    EXPECT_EQ(PeopleName::GetFullName(true, 0, 3150), "赵半香 ");
    // The sex decides the table: the same index names different persons.
    EXPECT_EQ(PeopleName::GetFullName(false, 1, 1879), "钱" + PeopleName::GetSur_Name(2, 1879));
    // Only the part that is out of range is replaced; the given name is still appended.
    EXPECT_EQ(PeopleName::GetFullName(false, 496, 0), "tavilo之玉");
}

TEST(PeopleName, DrawsStayInsideTheirKind) {
    eng::Random::InitState(12345);
    int minGirl = INT_MAX, maxGirl = INT_MIN, minBoy = INT_MAX, maxBoy = INT_MIN, maxSur = INT_MIN;
    for (int i = 0; i < 30000; ++i) {
        const int g = PeopleName::RandomName(true);
        const int b = PeopleName::RandomName(false);
        const int s = PeopleName::RandomSurName();
        minGirl = std::min(minGirl, g);
        maxGirl = std::max(maxGirl, g);
        minBoy = std::min(minBoy, b);
        maxBoy = std::max(maxBoy, b);
        maxSur = std::max(maxSur, s);
        ASSERT_GE(s, 0);
    }
    // 30000 draws give each index about 7 hits among 4159 names, 13 among 2306 and 60 among 496.
    // That is dense enough to demand the exact lowest index, and for surnames the highest as well.
    EXPECT_EQ(minGirl, 0);
    EXPECT_LT(maxGirl, 4159);
    EXPECT_GT(maxGirl, 4100);
    EXPECT_EQ(minBoy, 0);
    EXPECT_LT(maxBoy, 2306);
    EXPECT_GT(maxBoy, 2250);
    EXPECT_EQ(maxSur, 495);
}

TEST(PeopleName, RandomFullNameDrawsSurnameFirst) {
    for (int seed : {1, 77, 2024, -9}) {
        eng::Random::InitState(seed);
        // No draw yields -1, so an output left unset would show.
        int surname = -1, name = -1;
        PeopleName::RandomFullName(true, surname, name);
        // Seeding again replays the same sequence. The first draw must be the surname and the
        // second the name; swapping them would change which people a seed produces. Range leaves
        // out its upper bound, so 496 gives 0 to 495.
        eng::Random::InitState(seed);
        const int s = eng::Random::Range(0, 496);
        const int n = eng::Random::Range(0, 4159);
        EXPECT_EQ(surname, s) << seed;
        EXPECT_EQ(name, n) << seed;
        eng::Random::InitState(seed);
        int surname2 = -1, name2 = -1;
        PeopleName::RandomFullName(true, surname2, name2);
        EXPECT_EQ(surname2, surname);
        EXPECT_EQ(name2, name);
    }
}
