// The skill screen on the whole game: rows, one practice per tap with its box
// or toast, the top level's reward given once, short stamina and a dead player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/SkillInfo.h"
#include "economy/SkillUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "support/ScriptedRandom.h"
#include "ui/FlyUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {

// Two draws of the practice's normal draw that give about 95.5 at level 0
// (mean 100, 1.5 deviations of 3 below), and two that give far above 100.
const double kU1For95 = std::exp(-1.125);
constexpr double kSinDown = 0.75, kU1High = 0.01, kSinUp = 0.25;

ScroViewCell* RowOf(ScroViewList* list, SkillType id) {
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData && static_cast<SkillInfo*>(c->CellData)->SkillId == id) return c;
    return nullptr;
}

std::string TextOf(ScroViewCell* row, const char* part) { return row->Part(part)->Get<eng::Text>()->GetText(); }

struct SkillScreen : ::testing::Test {
    ShellTestEnv env;
    SkillUI* ui = nullptr;
    void SetUp() override {
        ASSERT_TRUE(env.ToMainScreen());
        ui = env.Root().GetScreen<SkillUI>(ScreenId_SkillUI);
        ASSERT_TRUE(ui);
        // No chess talent, so a practice draws only what the rows below script.
        env.Player()->tianfuList.Erase(tianfu_xiangqi);
        env.Data()->familyM->SetTiLi(300);
        env.Func()->SkillClick();
        ASSERT_TRUE(ui->IsShowIng());
    }
    // Taps the chess row through the window.
    void Practise() {
        ScroViewCell* row = RowOf(ui->dateScroList, Skill_xiangqi);
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->node()->Get<eng::Button>()->Click());
    }
    SkillInfo* Chess() { return env.Player()->GetSkillInfo(Skill_xiangqi); }
    // Gives the player a chess record at a level, with points and practices.
    void SetChess(int lvl, int64_t pts, int64_t practices) {
        auto s = std::make_unique<SkillInfo>();
        s->SkillId = Skill_xiangqi;
        s->Level = lvl;
        s->exp.SetValue(pts);
        s->count.SetValue(practices);
        env.Player()->SetSkillInfo(std::move(s));
        ui->UpdateInfo();
    }
};

}  // namespace

TEST_F(SkillScreen, RowsShowTheFifteenSkills) {
    EXPECT_TRUE(env.Root().GetScreen<FlyUI>(ScreenId_FlyUI)->IsShowIng());
    EXPECT_EQ(ui->dateScroList->__tempDataInfoList.size(), 15u);
    ScroViewCell* chess = RowOf(ui->dateScroList, Skill_xiangqi);
    ASSERT_TRUE(chess);
    EXPECT_EQ(TextOf(chess, "text1"), "中国象棋");
    EXPECT_EQ(TextOf(chess, "text2"), "次数: 0\n等级: 学1-1(0/100)");
    EXPECT_EQ(TextOf(chess, "text3"), "花费体力 : 15");
    EXPECT_EQ(chess->Part("icon")->Get<eng::Image>()->Sprite(), "skill/xiangqi");
    SetChess(44, 5, 300);
    EXPECT_EQ(TextOf(RowOf(ui->dateScroList, Skill_xiangqi), "text2"), "次数: 300\n等级: 神3-3 ( 已满级 )");
    env.T().Frames(1);
    env.T().Screenshot("skill");
}

TEST_F(SkillScreen, EarlyPracticesShowTheBoxLaterOnesTheToast) {
    int stamina = env.Data()->familyM->GetTili();
    {
        testsupport::ScriptedRandom draws({kU1For95, kSinDown, 50, 50});
        Practise();
    }
    ASSERT_TRUE(Chess());
    EXPECT_EQ(Chess()->GetCount(), 1);
    EXPECT_EQ(Chess()->GetExp(), 95);
    EXPECT_EQ(env.Data()->familyM->GetTili(), stamina - 15);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "你进行了「中国象棋」强化练习!\n技能水平+95.\n（ 基础+95 & 天赋+0 ）");
    env.T().Frames(1);
    env.T().Screenshot("skill_box");
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(TextOf(RowOf(ui->dateScroList, Skill_xiangqi), "text2"), "次数: 1\n等级: 学1-1(95/100)");

    // 95 more make 190 > 100: a rise, shown in the box with the new title.
    {
        testsupport::ScriptedRandom draws({kU1For95, kSinDown, 50, 50});
        Practise();
    }
    EXPECT_EQ(Chess()->Level, 1);
    EXPECT_EQ(Chess()->GetExp(), 0);
    EXPECT_EQ(env.Box()->destext,
              "你进行了「中国象棋」强化练习!\n技能水平+95.\n（ 基础+95 & 天赋+0 ）\n恭喜实力提升至「学1-2」!");
    env.Box()->BtnClickEvent(0);

    // The twenty-first practice without a rise only toasts; an attribute
    // point is named in it.
    SetChess(10, 0, 20);
    // The new life's own draw may have put EQ at its top already.
    env.Player()->SetPeoAttr(PeoAttr_qs, 100);
    int eq = env.Player()->GetPeoAttr(PeoAttr_qs);
    {
        testsupport::ScriptedRandom draws({kU1High, kSinUp, 5, PeoAttr_qs, 50});
        Practise();
    }
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, "基础+100 & 天赋+0 & 情商+1");
    EXPECT_EQ(env.Player()->GetPeoAttr(PeoAttr_qs), eq + 1);
    EXPECT_EQ(Chess()->GetCount(), 21);
    EXPECT_EQ(TextOf(RowOf(ui->dateScroList, Skill_xiangqi), "text2"), "次数: 21\n等级: 业1-2(100/730)");
    env.T().Frames(1);
    env.T().Screenshot("skill_toast");
}

TEST_F(SkillScreen, TheTopLevelRewardsOnce) {
    ChengJiuManager& goals = *env.Data()->chengjiuM;
    FamilyManager& fam = *env.Data()->familyM;
    SetChess(43, 2809, 100);
    int64_t fame = fam.GetShengWang();
    size_t lines = env.Data()->recordM->recordStrList.size();
    {
        testsupport::ScriptedRandom draws({kU1High, kSinUp, 50, 50, 61});
        Practise();
    }
    EXPECT_EQ(Chess()->Level, 44);
    // Level 43's mean is about 80.9: these draws give 89 base points.
    const std::string des =
        "你进行了「中国象棋」强化练习!\n技能水平+89.\n（ 基础+89 & 天赋+0 ）\n恭喜实力提升至「神3-3」!\n( 家族声望+61 )";
    EXPECT_EQ(env.Box()->destext, des);
    EXPECT_EQ(fam.GetShengWang(), fame + 61);
    EXPECT_EQ(goals.GetCurProcess(ChengJiu_skill_xiangqi), 1);
    ASSERT_EQ(env.Data()->recordM->recordStrList.size(), lines + 1);
    EXPECT_NE(env.Data()->recordM->recordStrList.back().showtext.find(des), std::string::npos);
    env.Box()->BtnClickEvent(0);

    // At the top the points keep growing and nothing more is given.
    {
        testsupport::ScriptedRandom draws({kU1High, kSinUp, 50, 50});
        Practise();
    }
    EXPECT_EQ(Chess()->Level, 44);
    EXPECT_EQ(Chess()->GetExp(), 89);
    EXPECT_EQ(env.Toast()->desText, "基础+89 & 天赋+0 ");
    EXPECT_EQ(fam.GetShengWang(), fame + 61);
    EXPECT_EQ(goals.GetCurProcess(ChengJiu_skill_xiangqi), 1);
    EXPECT_EQ(env.Data()->recordM->recordStrList.size(), lines + 1);
}

TEST_F(SkillScreen, NoPracticeWithoutStaminaOrLife) {
    env.Data()->familyM->SetTiLi(14);
    {
        testsupport::ScriptedRandom draws({});
        Practise();
        EXPECT_EQ(draws.Used(), 0u);
    }
    EXPECT_EQ(Chess(), nullptr);
    EXPECT_EQ(env.Data()->familyM->GetTili(), 14);
    env.Root().PopBoxUI()->Hide();

    env.Data()->familyM->SetTiLi(300);
    env.Player()->SetDead(env.Data()->Day);
    {
        testsupport::ScriptedRandom draws({});
        ui->DateCellClick(RowOf(ui->dateScroList, Skill_xiangqi)->CellData, 0);
    }
    EXPECT_EQ(env.Toast()->desText, "你已out！");
    EXPECT_EQ(Chess(), nullptr);
    EXPECT_EQ(env.Data()->familyM->GetTili(), 300);
}
