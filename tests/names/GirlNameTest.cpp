/*
 * Checks the five name tables of GirlName as one list of 4159 entries. AllGirlNames joins the
 * tables in order, and most checks address names by their index in that list, so an entry added or
 * removed early on shifts the later indexes. Sizes, table borders, text lengths, blanks and the
 * single repeated name are held to fixed values.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Format.h"
#include "names/GirlName.h"

namespace {

std::vector<std::string> AllGirlNames() {
    std::vector<std::string> all;
    // The order sets the global indexes: the tables begin at 0, 801, 1761, 2519 and 3399.
    for (std::span<const char* const> arr :
         {std::span<const char* const>(GirlName::girlNameArr_cn_0),
          std::span<const char* const>(GirlName::girlNameArr_cn_1),
          std::span<const char* const>(GirlName::girlNameArr_cn_2),
          std::span<const char* const>(GirlName::girlNameArr_cn_3),
          std::span<const char* const>(GirlName::girlNameArr_cn_4)}) {
        for (const char* s : arr) all.emplace_back(s);
    }
    return all;
}

} // namespace

TEST(GirlName, ArraysHaveTheirSizes) {
    EXPECT_EQ(std::size(GirlName::girlNameArr_cn_0), 801u);
    EXPECT_EQ(std::size(GirlName::girlNameArr_cn_1), 960u);
    EXPECT_EQ(std::size(GirlName::girlNameArr_cn_2), 758u);
    EXPECT_EQ(std::size(GirlName::girlNameArr_cn_3), 880u);
    EXPECT_EQ(std::size(GirlName::girlNameArr_cn_4), 760u);
    EXPECT_EQ(AllGirlNames().size(), 4159u);
}

TEST(GirlName, BoundaryEntriesByGlobalIndex) {
    const std::vector<std::string> all = AllGirlNames();
    // The first ten are the first and last entry of each table; the last two show one name in both
    // the second and the third table.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "醉易"},    {800, "依玉"},  {801, "冬寒"},  {1760, "曼蔓"}, {1761, "曼妮"},
        {2518, "芹"},   {2519, "欣美"}, {3398, "治蓉"}, {3399, "润瑶"}, {4158, "美茹"},
        {866, "半蕾"},  {2422, "半蕾"},
    };
    for (const auto& [index, text] : cases) EXPECT_EQ(all[index], text) << index;
    // The one-character names at the end of the third array, around 半蕾.
    for (int i = 2421; i <= 2518; ++i)
        EXPECT_EQ(eng::Utf16Length(all[i]), i == 2422 ? 2u : 1u) << i;
    EXPECT_EQ(eng::Utf16Length(all[2420]), 2u);
}

TEST(GirlName, EntriesWithBlanksKeepThem) {
    const std::vector<std::string> all = AllGirlNames();
    const std::map<int, std::string> special = {
        {1879, "\u3000奇思"}, {2046, "善和\u3000"}, {3150, "半香 "}, {3170, "初珍 "},
        {3181, "映阳 "},     {3207, "紫南 "},     {3275, "巧春 "}, {3537, "沃颖 "},
    };
    std::map<size_t, int> byLength;
    for (size_t i = 0; i < all.size(); ++i) {
        const std::u16string u = eng::ToUtf16(all[i]);
        ++byLength[u.size()];
        bool onlyHan = true;
        // Blanks, U+3000 included, lie outside this range, so an entry with one that is not listed
        // in special fails.
        for (char16_t c : u) onlyHan = onlyHan && c >= 0x4E00 && c <= 0x9FFF;
        auto it = special.find(int(i));
        if (it == special.end()) {
            EXPECT_TRUE(onlyHan) << i;
        } else {
            EXPECT_EQ(all[i], it->second) << i;
        }
    }
    // 97 + 4054 + 8 = 4159 covers the whole list. The 97 are the run 2421 to 2518 without 2422,
    // and the 8 are the entries of special.
    EXPECT_EQ(byLength[1], 97);
    EXPECT_EQ(byLength[2], 4054);
    EXPECT_EQ(byLength[3], 8);
    EXPECT_EQ(byLength.size(), 3u);
    // The blank-suffixed twins are entries of their own.
    EXPECT_EQ(all[3150], all[3281] + " ");
    EXPECT_EQ(all[3170], all[200] + " ");
    EXPECT_EQ(all[3181], all[198] + " ");
    EXPECT_EQ(all[3207], all[3] + " ");
    EXPECT_EQ(all[3275], all[3134] + " ");
}

TEST(GirlName, OnlyOneTextStandsTwice) {
    const std::vector<std::string> all = AllGirlNames();
    // One below 4159: 半蕾 at 866 and 2422 folds into one, while names differing by a blank stay
    // apart.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 4158u);
}
