// The improvement courses' table, and the price and chance of one attendance
// as the attendee's attribute or expected lifespan grows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CellDataInfo.h"
#include "economy/TiShengInfo.h"
#include "economy/TiShengManager.h"
#include "engine/Format.h"
#include "people/PeopleInfo.h"

namespace {
// Turns a fraction into percentage text with two decimals, so 0.1863 becomes "18.63" and chances
// compare without a float tolerance.
std::string Percent(float rate) { return eng::Format("{0:F2}", rate * 100.0f); }
}  // namespace

TEST(CourseTable, NineRowsTheLastAPlaceholderAndEightCoursesListed) {
    const auto& rows = TiShengManager::tishengTempInfo_arr();
    // The row index doubles as the course id; the placeholder in row 8 is left out by
    // GetTiShengList, hence nine rows but eight listed courses.
    ASSERT_EQ(rows.size(), 9u);
    const char* attrs[] = {"情商", "智商", "颜值", "良心", "健康", "名声", "心情", "寿命"};
    for (int i = 0; i < tisheng_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, std::string(attrs[i]) + "提高课");
        EXPECT_EQ(rows[i].des, std::string("花费一定资金提高其") + attrs[i]);
        // The reward enumerators from TaskReward_qs on have to follow the row order; inserting or
        // moving one breaks this match.
        EXPECT_EQ(rows[i].taskrewardtype, static_cast<TaskRewardType>(TaskReward_qs + i));
    }
    EXPECT_EQ(rows[8].name, "xxx");
    EXPECT_EQ(rows[8].taskrewardtype, TaskReward_count);

    std::vector<std::unique_ptr<CellDataInfo>> list;
    TiShengManager::GetTiShengList(list);
    ASSERT_EQ(list.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<TiShengInfo*>(list[i].get())->TiShengId, i);
    EXPECT_EQ(list[7]->GetName(), "寿命提高课");
}

TEST(CourseTable, AnAttributeCourseGetsHarderAsTheAttributeGrows) {
    struct Case { TaskRewardType course; PeoAttr attr; int value; const char* chance; int64_t price; };
    // The chance falls in a straight line from 30 percent at value 0 to 1 percent at 255. For 100
    // that is 30 - 29 * 100 / 255 = 18.63. The price does not depend on the value.
    const Case cases[] = {
        {TaskReward_qs, PeoAttr_qs, 0, "30.00", 800000},
        {TaskReward_zs, PeoAttr_zs, 255, "1.00", 800000},
        {TaskReward_yz, PeoAttr_yz, 100, "18.63", 800000},
        {TaskReward_jk, PeoAttr_jk, 100, "18.63", 1600000},
        {TaskReward_xq, PeoAttr_xq, 255, "1.00", 800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PeopleInfo p;
        p.SetPeoAttr(c.attr, c.value);
        int64_t cost = 0;
        float rate = 0;
        TiShengManager::GetTiShengData(&p, c.course, cost, rate);
        EXPECT_EQ(Percent(rate), c.chance);
        EXPECT_EQ(cost, c.price);
    }
}

TEST(CourseTable, TheLifespanCourseFallsTo10AtOneHundredTwentyYearsAndToATenthAt180) {
    struct Case { int days; const char* chance; };
    // Days from birth to expected death, 360 to a year. The chance drops evenly from 30 to 10
    // percent over 120 years, then to 0.1 at 180: 54000 days is 150 years, so (10 + 0.1) / 2 =
    // 5.05. Longer spans stay at 0.1 and a negative one counts as zero.
    const Case cases[] = {{0, "30.00"}, {21600, "20.00"}, {43200, "10.00"}, {54000, "5.05"},
                          {64800, "0.10"}, {90000, "0.10"}, {-360, "30.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        PeopleInfo p;
        p.dateofBirth = 1000;
        p.DateOfYuJiDead = 1000 + c.days;
        int64_t cost = 0;
        float rate = 0;
        TiShengManager::GetTiShengData(&p, TaskReward_life, cost, rate);
        EXPECT_EQ(Percent(rate), c.chance);
        EXPECT_EQ(cost, 5000000);
    }
}

TEST(CourseTable, AnotherEffectLeavesPriceAndChanceAsGiven) {
    PeopleInfo p;
    for (TaskRewardType t : {TaskReward_money, TaskReward_count}) {
        // Nonzero starting values, so that a reset to zero would be noticed too.
        int64_t cost = 7;
        float rate = 0.5f;
        TiShengManager::GetTiShengData(&p, t, cost, rate);
        EXPECT_EQ(cost, 7);
        EXPECT_EQ(rate, 0.5f);
    }
}
