// Skill titles at the ends of their ladders' steps, the level text at the
// top, and the point where a practice raises the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/SkillInfo.h"
#include "economy/SkillManager.h"
#include "support/ScriptedRandom.h"

TEST(SkillTitles, WhereTheLaddersTurn) {
    struct Case {
        SkillType type;
        int lvl;
        const char* title;
    } cases[] = {
        {Skill_xiangqi, 8, "学3-3"},      {Skill_xiangqi, 9, "业1-1"},      {Skill_xiangqi, 36, "神1-1"},
        {Skill_xiangqi, 99, "神3-3"},     {Skill_weiqi, 7, "业余8级"},      {Skill_weiqi, 16, "专业9段"},
        {Skill_paobu, 35, "奔跑者 Ⅲ"},    {Skill_paobu, 0, "初级跑者 Ⅰ"},   {Skill_wuzhiqi, 53, "翡翠9级"},
        {Skill_wuzhiqi, 54, "砖石1级"},   {Skill_changge, 80, "王者9级"},   {Skill_lianwu, 62, "武道元神9级"},
        {Skill_guojixiangqi, 12, "特级大师"}, {Skill_guyongbing, 0, "列兵1"}, {Skill_guyongbing, 200, "元帅"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillManager::GetSkillLvlStr(c.type, c.lvl), c.title) << c.type << " at " << c.lvl;
}

TEST(SkillTitles, TheLevelTextAtTheTopAndAtTheStart) {
    SkillInfo war;
    war.SkillId = Skill_guyongbing;
    war.Level = 87;
    war.exp.SetValue(12345);
    EXPECT_EQ(war.GetLvlDes(), "元帅 ( 已满级 )");
    war.Level = 86;
    war.exp.SetValue(7);
    EXPECT_EQ(war.GetLvlDes(), "上将6(7/" + std::to_string(war.GetCurLvlMaxExp()) + ")");
    SkillInfo chess;
    chess.SkillId = Skill_xiangqi;
    EXPECT_EQ(chess.GetLvlDes(), "学1-1(0/100)");
}

TEST(SkillPractice, PointsEqualToTheNeedKeepTheLevelOneMoreRaisesIt) {
    // These two draws make the practice's normal draw 95.5 at level 0 (mean
    // 100, 1.5 deviations of 3 below): 95 base points. 50 and 50 give no
    // attribute point and no longer life.
    const double u1 = std::exp(-1.125), down = 0.75;
    SkillInfo chess;
    chess.SkillId = Skill_xiangqi;
    chess.exp.SetValue(5);  // 5 + 95 = 100, the need at level 0
    {
        testsupport::ScriptedRandom draws({u1, down, 50, 50});
        SkillTrainResult r = chess.Train(nullptr);
        EXPECT_EQ(r.basev, 95);
        EXPECT_FALSE(r.isvplvl);
    }
    EXPECT_EQ(chess.Level, 0);
    EXPECT_EQ(chess.GetExp(), 100);
    chess.exp.SetValue(6);  // 101: one point over
    {
        testsupport::ScriptedRandom draws({u1, down, 50, 50});
        EXPECT_TRUE(chess.Train(nullptr).isvplvl);
    }
    EXPECT_EQ(chess.Level, 1);
    EXPECT_EQ(chess.GetExp(), 0);  // the point over is not carried
    EXPECT_EQ(chess.GetCount(), 2);
}
