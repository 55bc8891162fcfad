/*
 * Pins the game's texts and the functions that build strings from them. Fixed rows are compared
 * character by character, because callers address them by number and fill in their {0} marks
 * later. The formatting tests cover labels, signed changes, dates and money units, including
 * values at the ends of the integer ranges. Functions that draw at random take a generator with a
 * fixed seed, so a run is repeatable, and enough draws are made to reach every possible result.
 */
#include "core/LgManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "core/CommonData.h"
#include "engine/Random.h"

namespace {

// Years have 360 days and count from day 1, so year Y starts on Y * 360 - 359. For 2022 that is
// 727920 - 359 = 727561.
constexpr int kNewGameDay = 2022 * 360 - 359;

// A row's id is its position, so a row added or lost in the middle would shift all texts after it.
// The counts catch that before a wrong text shows up elsewhere.
TEST(LgManagerTest, TablesHaveTheirRowCounts) {
    EXPECT_EQ(LgManager::commonLg_cn().size(), 370u);
    EXPECT_EQ(LgManager::eventLg_cn().size(), 226u);
    EXPECT_EQ(LgManager::acceptBiaobaiDes_cn().size(), 55u);
    EXPECT_EQ(LgManager::refuseBiaobaiDes_cn().size(), 49u);
    EXPECT_EQ(LgManager::fuqibirthdayDes_cn().size(), 29u);
    EXPECT_EQ(LgManager::bingname_cn().size(), 25u);
    EXPECT_EQ(LgManager::strunit().size(), 256u);
    for (const auto* table : {&LgManager::commonLg_cn(), &LgManager::eventLg_cn(),
                              &LgManager::acceptBiaobaiDes_cn(), &LgManager::refuseBiaobaiDes_cn(),
                              &LgManager::fuqibirthdayDes_cn(), &LgManager::bingname_cn()}) {
        for (const std::string& row : *table) EXPECT_FALSE(row.empty());
    }
}

// The last valid ids are 369 and 225, one less than the row counts. Anything beyond them or below
// zero gives the placeholder instead of reading outside the table.
TEST(LgManagerTest, LookupsOutsideTheTablesGivePlaceholder) {
    EXPECT_EQ(LgManager::GetLgById(0), "广告正在努力加载中，请稍后再试...");
    EXPECT_EQ(LgManager::GetLgById(369), "确认，全部重新来过！");
    EXPECT_EQ(LgManager::GetEventLgById(225), "你拒绝了邀请！\n（彼此好感度降低）");
    for (int id : {370, 371, 100000, INT_MAX, -1, -370, INT_MIN}) {
        EXPECT_EQ(LgManager::GetLgById(id), "???") << id;
    }
    for (int id : {226, 227, INT_MAX, -1, INT_MIN}) {
        EXPECT_EQ(LgManager::GetEventLgById(id), "???") << id;
    }
    EXPECT_EQ(LgManager::unKnowStr, "???");
}

// The double blanks, trailing blanks and line breaks are part of the layout and must survive edits
// to the table. Marks such as {0} come back unfilled, since the lookup returns the row as stored.
TEST(LgManagerTest, CommonRowsKeepTheirBlanksAndLineBreaks) {
    EXPECT_EQ(LgManager::GetLgById(6), "提  示");
    EXPECT_EQ(LgManager::GetLgById(27), "确  定");
    EXPECT_EQ(LgManager::GetLgById(28), "取  消");
    EXPECT_EQ(LgManager::GetLgById(44), "xxx");
    EXPECT_EQ(LgManager::GetLgById(118), "xxxx");
    EXPECT_EQ(LgManager::GetLgById(47), "花费体力 ");
    EXPECT_EQ(LgManager::GetLgById(55), "你是否准备提交试卷？\n（已完成{0}/{1}）\n\n（提交后将不能修改哦～）");
    EXPECT_EQ(LgManager::GetLgById(63),
              "你即将完成「{0}」的学业！\n现在将进行毕业前的最后考核！！\n你准备好了吗？！\n");
    EXPECT_EQ(LgManager::GetLgById(67),
              "我是世界上最有魅力的人，因为我爱我自己！\nI'm the most attractive person in the world "
              "\n because I love myself! ");
    EXPECT_EQ(LgManager::GetLgById(161), " 「{0}」对你说到:\n你都有了对象还来找我！\n真渣！！！");
    EXPECT_EQ(LgManager::GetLgById(175), "存活:{0},夭折:{1}  男:{2},女{3}");
    EXPECT_EQ(LgManager::GetLgById(240), "xxx 存档失败 xxx ");
    EXPECT_EQ(LgManager::GetLgById(259), "<{0} --- {1}专业列表> ");
    EXPECT_EQ(LgManager::GetLgById(355), "\n(第「{0}」次结婚 )");
    EXPECT_EQ(LgManager::GetLgById(357), "tavilo很遗憾的告诉你：\n暂时没有找到和你门当户对的人...");
    // Row 235 is row 275 with one more line in front.
    EXPECT_EQ(LgManager::GetLgById(235), "你和 {0}离婚了！\n" + LgManager::GetLgById(275));
    EXPECT_NE(LgManager::GetLgById(235).find("\n 你 & {0}\n"), std::string::npos);
    EXPECT_EQ(LgManager::GetLgById(129), "奖励");
    EXPECT_EQ(LgManager::GetLgById(266), "奖励");
    // Rows 176 and 48 differ only in the number of trailing waves, so they are not
    // interchangeable.
    EXPECT_EQ(LgManager::GetLgById(176), "体力不足～～");
    EXPECT_EQ(LgManager::GetLgById(48), "体力不足～");
}

TEST(LgManagerTest, EventRowsKeepTheirBlanksAndLineBreaks) {
    EXPECT_EQ(LgManager::GetEventLgById(18), "(（≧0≦）tavilo英语四级可是考了5次都没过！（≧0≦）)");
    EXPECT_EQ(LgManager::GetEventLgById(44),
              "父母得知后带你去医院检查了一下\n医生及时的治好了牙齿，\n并且说还好发现得及时，\n要不然这颗牙齿就坏了！\n");
    // Rows 184 and 185 begin alike, but 185 goes on with the former job and so needs six
    // arguments, {0} to {5}, where 184 needs four.
    EXPECT_EQ(LgManager::GetEventLgById(184), "你的「{0} {1}」找了一份\n新工作：{2}\n月薪：{3} ");
    EXPECT_EQ(LgManager::GetEventLgById(185),
              "你的「{0} {1}」找了一份\n新工作：{2}\n月薪：{3} \n( 之前工作：{4} 月薪：{5} )");
    EXPECT_EQ(LgManager::GetEventLgById(218),
              "tavilo最近穷的揭不开锅了！！！\n\n准备给你送上一笔福利金：{0} ！\n（看广告可领取福利金！）");
    // Equal texts under different ids are separate rows. Merging them would shift the ids that
    // follow.
    EXPECT_EQ(LgManager::GetEventLgById(114), "举报他");
    EXPECT_EQ(LgManager::GetEventLgById(119), "举报他");
    EXPECT_EQ(LgManager::GetEventLgById(172), LgManager::GetEventLgById(177));
}

// Indexes 54, 48 and 24 are the last rows of their tables. Two long rows are checked by a part of
// their text only.
TEST(LgManagerTest, PhraseRowsAsStored) {
    EXPECT_EQ(LgManager::refuseBiaobaiDes_cn()[31], "你真的很可愛");
    EXPECT_EQ(LgManager::acceptBiaobaiDes_cn()[33], "我是白菜 我要被你这头猪拱了");
    EXPECT_TRUE(LgManager::acceptBiaobaiDes_cn()[54].starts_with("爱上你是我今生最大的幸福，"));
    EXPECT_EQ(LgManager::refuseBiaobaiDes_cn()[48], "两袖清风怎敢误佳人");
    EXPECT_EQ(LgManager::bingname_cn()[15], "偷q被打");
    EXPECT_EQ(LgManager::bingname_cn()[24], "抑郁症");
    EXPECT_NE(LgManager::fuqibirthdayDes_cn()[25].find("都给你——祝你"), std::string::npos);
}

// A label can be given as a row id or as text, and a value as a number or as text. Changes carry
// an explicit sign, and zero counts as positive.
TEST(LgManagerTest, KeyValuesAndChanges) {
    EXPECT_EQ(LgManager::GetKeyValue(23, 57), "知识水平: 57");
    EXPECT_EQ(LgManager::GetKeyValue(46, "150/300"), "体力: 150/300");
    EXPECT_EQ(LgManager::GetKeyValue("名字", "值"), "名字: 值");
    EXPECT_EQ(LgManager::GetKeyValue(23, -3), "知识水平: -3");
    EXPECT_EQ(LgManager::HaoGanDuStr(0), "好感度 +0");
    EXPECT_EQ(LgManager::HaoGanDuStr(3), "好感度 +3");
    EXPECT_EQ(LgManager::HaoGanDuStr(-5), "好感度 -5");
    EXPECT_EQ(LgManager::ZhiShiShuiPingDuStr(12000), "知识水平 +12000");  // no grouping
    // The lowest 64-bit value has no positive counterpart, so its digits cannot be had by negating
    // it first.
    EXPECT_EQ(LgManager::GetNumChangeStr("x", INT64_MIN), "x -9223372036854775808");
    EXPECT_EQ(LgManager::GetNumChangeStr("x", INT64_MAX), "x +9223372036854775807");
}

// Only stream 0 gives an empty text and only 1 the science one; 9 shows that other values fall
// through to the arts text. Advert codes outside 0 to 3 give the placeholder.
TEST(LgManagerTest, SexStreamAndAdTexts) {
    EXPECT_EQ(LgManager::GetSex(false), "♂");
    EXPECT_EQ(LgManager::GetSex(true), "♀");
    EXPECT_EQ(LgManager::GetWenLiKeStr(static_cast<KeMuType>(0)), "");
    EXPECT_EQ(LgManager::GetWenLiKeStr(static_cast<KeMuType>(1)), "理科");
    EXPECT_EQ(LgManager::GetWenLiKeStr(static_cast<KeMuType>(2)), "文科");
    EXPECT_EQ(LgManager::GetWenLiKeStr(static_cast<KeMuType>(9)), "文科");
    const std::pair<int, const char*> ads[] = {
        {0, "广告加载成功"}, {1, "广告正在努力加载中，请稍后再试..."}, {2, "广告播放成功"},
        {3, "广告播放失败，请重新重试"}, {4, "???"}, {-1, "???"}, {99, "???"},
    };
    for (const auto& [code, text] : ads) {
        EXPECT_EQ(LgManager::GetPlayAdsLog(static_cast<AdsState>(code)), text) << code;
    }
}

// Twelve months of 30 days make a year, so day 727920 is December 30. Adding 45 days to January 1
// passes one month and 15 days, which gives February 16. The year is not padded, as year 12 shows,
// and GetAge prints the age it is given without working it out from the day.
TEST(LgManagerTest, Dates) {
    EXPECT_EQ(LgManager::GetGameDayStr(kNewGameDay), "2022年01月01日");
    EXPECT_EQ(LgManager::GetGameDayStr(CommonData::GetTimeInfo(727920)), "2022年12月30日");
    EXPECT_EQ(LgManager::GetGameDayStr(12 * 360 - 359), "12年01月01日");
    EXPECT_EQ(LgManager::GetGameDayStr2(CommonData::GetTimeInfo(kNewGameDay)), "2022年\n01月01日");
    EXPECT_EQ(LgManager::GetAge(kNewGameDay, 7), "2022年01月01日 ( 7岁 )");
    EXPECT_EQ(LgManager::GetAge(kNewGameDay + 45, 0), "2022年02月16日 ( 0岁 )");
}

TEST(LgManagerTest, RandomClockTimeNeverShowsZeroMinutesOrSeconds) {
    eng::RandomGen rng(17);
    const TimeInfo t = CommonData::GetTimeInfo(kNewGameDay);
    const std::string prefix = "2022年01月01日 ";
    std::set<std::string> hours;
    for (int i = 0; i < 3000; ++i) {
        const std::string s = LgManager::RadomTimestr(t, rng);
        // Sizes are in bytes, and the clock part is eight of them, as in 08:05:09. Checking the
        // length first keeps the substr and stoi calls below within the string.
        ASSERT_EQ(s.size(), prefix.size() + 8) << s;
        ASSERT_EQ(s.substr(0, prefix.size()), prefix);
        const int h = std::stoi(s.substr(prefix.size(), 2));
        const int m = std::stoi(s.substr(prefix.size() + 3, 2));
        const int sec = std::stoi(s.substr(prefix.size() + 6, 2));
        ASSERT_TRUE(h >= 0 && h <= 23) << s;
        ASSERT_TRUE(m >= 1 && m <= 59) << s;
        ASSERT_TRUE(sec >= 1 && sec <= 59) << s;
        hours.insert(s.substr(prefix.size(), 2));
    }
    // Both ends of the hour range must turn up, midnight included, although minutes and seconds
    // start at 1.
    EXPECT_TRUE(hours.count("00"));
    EXPECT_TRUE(hours.count("23"));
}

TEST(LgManagerTest, CausesOfDeath) {
    // Two generators with the same seed stay in step only while both have drawn equally often, so
    // comparing their next values shows whether a used a number.
    eng::RandomGen a(3), b(3);
    EXPECT_EQ(LgManager::RandomBingName(static_cast<DeathType>(0), a), "年老体弱");
    EXPECT_EQ(LgManager::RandomBingName(static_cast<DeathType>(1), a), "难产");
    EXPECT_EQ(a.NextU32(), b.NextU32());  // nothing drawn for their own types
    std::set<std::string> seen;
    for (int i = 0; i < 3000; ++i) {
        const std::string& s = LgManager::RandomBingName(static_cast<DeathType>(2), a);
        ASSERT_NE(s, "年老体弱");
        ASSERT_NE(s, "难产");
        seen.insert(s);
    }
    // All 25 names except the two that have their own death type.
    EXPECT_EQ(seen.size(), 23u);
}

TEST(LgManagerTest, RandomPhrasesComeFromTheirTables) {
    eng::RandomGen rng(9);
    std::set<std::string> accept, refuse, wish;
    for (int i = 0; i < 4000; ++i) {
        accept.insert(LgManager::RandomAcceptBiaoBaiDes(rng));
        refuse.insert(LgManager::RandomRefuseBiaoBaiDes(rng));
        wish.insert(LgManager::RandomFuQiBirthdayDes(rng));
    }
    // The sets drop repeats, so reaching the full row count means that each row can be drawn and
    // that no two rows of a table are equal.
    EXPECT_EQ(accept.size(), 55u);
    EXPECT_EQ(refuse.size(), 49u);
    EXPECT_EQ(wish.size(), 29u);
}

// The index is the power of ten, and the name is put together from parts: 100 = 4 + 32 + 64 gives
// 万, 京 and 垓, written from small to large. Index 255 uses all the larger parts, and indexes
// outside 0 to 255 are clamped to the nearest end.
TEST(LgManagerTest, MoneyUnits) {
    const std::pair<int, const char*> cases[] = {
        {0, "个"},     {1, "十"},      {4, "万"},       {7, "千万"},    {8, "亿"},
        {9, "十亿"},   {12, "万亿"},   {15, "千万亿"},  {16, "兆"},     {24, "亿兆"},
        {32, "京"},    {100, "万京垓"}, {128, "秭"},    {255, "千万亿兆京垓秭"},
        {256, "千万亿兆京垓秭"}, {1000, "千万亿兆京垓秭"}, {INT_MAX, "千万亿兆京垓秭"},
        {-1, "个"},    {INT_MIN, "个"},
    };
    for (const auto& [i, name] : cases) EXPECT_EQ(LgManager::GetMoneyUnit(i), name) << i;
}

} // namespace
