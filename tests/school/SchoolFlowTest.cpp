// The school road on the game's canvas, by taps: a life from age 3 through
// the kindergarten choice (paid by the parents), the congratulation, the
// school screen, three years and the graduation with its paper and report
// card, to the primary choice with the score. Every screen and box on the
// way is written to screens/.
#include <gtest/gtest.h>

#include <string>

#include "SchoolScreensWorld.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "school/SchoolSelUI.h"
#include "school/SchoolUI.h"
#include "school/ZhuanYeSelUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

using schooltest::SchoolScreensWorld;

namespace {
// The shown row of a list that holds this record.
ScroViewCell* RowOf(ScroViewList* list, CellDataInfo* item) {
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData == item) return c;
    return nullptr;
}

// Runs the year to its end like the shell's helper, but sits the
// graduation by taps: the paper gets the first option everywhere and is
// handed in, the report card is closed by its button.
bool RunSchoolYear(ShellTestEnv& env, int& papers, int& cards) {
    auto* exam = env.Root().GetScreen<KaoShiUI>(ScreenId_KaoShiUI);
    auto* card = env.Root().GetScreen<ChengJiDanUI>(ScreenId_ChengJiDanUI);
    env.Func()->NextYearClick();
    int press = 0;
    for (int i = 0; i < 3000 && env.Root().TurnBased()->isBegin; ++i) {
        env.T().Frames(1);
        if (env.Box()->IsShowIng()) {
            if (exam->IsShowIng() && env.Box()->destext.find("你是否准备提交试卷") == 0) {
                env.Box()->BtnClickEvent(0);
                continue;
            }
            if (env.Box()->destext.find("毕业考核") != std::string::npos && papers == 0)
                env.T().Screenshot("school_flow_announcement");
            std::vector<int> shown;
            for (int k = 0; k < PopBoxInfo::btnSize; ++k)
                if (env.Box()->funcBtn[k].active) shown.push_back(k);
            if (!shown.empty()) env.Box()->BtnClickEvent(shown[press++ % shown.size()]);
            continue;
        }
        press = 0;
        if (exam->IsShowIng()) {
            ++papers;
            env.T().Frames(1);
            ScroViewCell* first = exam->dateScroList->cellList.at(0);
            schooltest::Tap(env.T(), first->Part("answerlist/A"));
            env.T().Screenshot("school_flow_paper");
            if (!env.T().Click("saferect/kaoshiui/btns/commitbtn")) return false;
            continue;
        }
        if (card->IsShowIng()) {
            ++cards;
            env.T().Frames(1);
            env.T().Screenshot("school_flow_card");
            if (!env.T().Click("saferect/chengjidanui/btn")) return false;
            continue;
        }
        if (auto* pl = env.Root().GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI); pl && pl->IsShowIng()) pl->Hide();
    }
    return !env.Root().TurnBased()->isBegin;
}
}  // namespace

TEST(SchoolFlow, FromAgeThreeThroughKindergartenToThePrimaryChoice) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* p = env.Player();
    while (p->Age() < 3) env.Data()->Day += 360;
    env.Root().UpdateInfo();
    PeopleInfo* father = p->Father();
    ASSERT_NE(father, nullptr);
    father->SetInitDeposit(1000000);
    auto* sel = env.Root().GetScreen<SchoolSelUI>(ScreenId_SchoolSelUI);
    auto* school = env.Root().GetScreen<SchoolUI>(ScreenId_SchoolUI);

    // The choice, by the main screen's school button.
    env.Func()->XueXiaoClick();
    ASSERT_TRUE(sel->IsShowIng());
    env.T().Frames(2);
    EXPECT_EQ(sel->titleStr, LgManager::GetLgById(90) + "\n(幼儿园)");
    schooltest::ExpectTextsFit(sel->Root());
    EXPECT_TRUE(env.T().Screenshot("schoolsel_kindergarten"));
    SchoolInfo* offer = sel->offers.at(2).get();
    ScroViewCell* row = RowOf(sel->dateScroList, offer);
    ASSERT_NE(row, nullptr);
    schooltest::Tap(env.T(), row->node());
    ASSERT_TRUE(env.Box()->IsShowIng());
    env.T().Frames(1);
    EXPECT_TRUE(env.T().Screenshot("schoolsel_who_pays"));
    const int64_t fee = offer->GetXueFei();
    const int64_t before = father->Deposit();
    ASSERT_TRUE(env.T().Click("saferect/popbox/plane/btnlist/0"));  // the parents pay
    EXPECT_EQ(father->Deposit(), before - fee);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, eng::Format(LgManager::GetLgById(40), offer->GetName()));
    EXPECT_TRUE(env.T().Screenshot("schoolsel_congratulation"));
    ASSERT_TRUE(env.T().Click("saferect/popbox/plane/btnlist/0"));
    EXPECT_FALSE(sel->IsShowIng());
    ASSERT_TRUE(school->IsShowIng());
    env.T().Frames(2);
    schooltest::ExpectTextsFit(school->Root());
    EXPECT_TRUE(env.T().Screenshot("school_kindergarten"));
    // A study: kindergarten answers with a box.
    ScroViewCell* subject = school->dateScroList->cellList.at(0);
    schooltest::Tap(env.T(), subject->node());
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_TRUE(env.T().Screenshot("school_kindergarten_box"));
    env.Box()->BtnClickEvent(0);
    ASSERT_TRUE(env.T().Click("saferect/schoolui/backbtn"));
    EXPECT_FALSE(school->IsShowIng());

    // Three years; the third ends with the graduation.
    int papers = 0, cards = 0;
    for (int y = 0; y < 3; ++y) ASSERT_TRUE(RunSchoolYear(env, papers, cards)) << "year " << y;
    EXPECT_EQ(papers, 1);
    EXPECT_EQ(cards, 1);
    SchoolInfo* s = p->GetSchoolInfo();
    EXPECT_TRUE(s->IsFinish);
    EXPECT_EQ(p->XueLi, XueLi_youeryuan);
    EXPECT_EQ(s->GetKaoSiTotalFenShu(), 100);

    // The primary choice shows the score.
    env.Func()->XueXiaoClick();
    ASSERT_TRUE(sel->IsShowIng());
    EXPECT_EQ(sel->scoreStr, eng::Format("考试成绩: {0}/100", s->GetKaoSiFenShu()));
    env.T().Frames(2);
    EXPECT_TRUE(env.T().Screenshot("schoolsel_primary"));
}

TEST(SchoolFlow, TheJuniorChoiceMarksMissedLinesAndTheMajorPickerAndAChildsSchool) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* p = env.Player();
    p->XueLi = XueLi_youeryuan;
    SchoolScreensWorld::Enrol(p, 102, env.Data()->Day - 3000);
    p->GetSchoolInfo()->SetKaoSiFenShu(194);
    p->GetSchoolInfo()->SetKaoSiTotalFenShu(300);
    p->GetSchoolInfo()->FinishSchool(p);
    auto* sel = env.Root().GetScreen<SchoolSelUI>(ScreenId_SchoolSelUI);
    sel->Show(p);
    env.T().Frames(2);
    schooltest::ExpectTextsFit(sel->Root());
    for (ScroViewCell* c : sel->dateScroList->cellList) {
        auto* o = c->IsUse() ? dynamic_cast<SchoolInfo*>(c->CellData) : nullptr;
        if (!o || o->GetFSX() < 1) continue;
        const eng::Color col = c->Part("fsx")->Get<eng::Text>()->color;
        const bool grey = col.r == 136 && col.g == 140 && col.b == 150;
        const bool red = col.r == 201 && col.g == 55 && col.b == 86;
        EXPECT_TRUE(o->GetFSX() <= 194 ? grey : red) << o->GetName();
    }
    EXPECT_TRUE(env.T().Screenshot("schoolsel_junior_lines"));

    // The science majors of TaViLo.
    p->XueLi = XueLi_chuzhong;
    SchoolScreensWorld::Enrol(p, 305, env.Data()->Day - 3000);
    p->GetSchoolInfo()->FenKe(KeMuType_like);
    p->GetSchoolInfo()->SetKaoSiFenShu(750);
    p->GetSchoolInfo()->SetKaoSiTotalFenShu(750);
    p->GetSchoolInfo()->FinishSchool(p);
    sel->Show(p);
    SchoolInfo* tavilo = nullptr;
    for (auto& o : sel->offers)
        if (o->SchoolType == SchoolType_benke_13) tavilo = o.get();
    ASSERT_NE(tavilo, nullptr);
    sel->DateCellClick(tavilo, 0);
    auto* picker = env.Root().GetScreen<ZhuanYeSelUI>(ScreenId_ZhuanYeSelUI);
    ASSERT_TRUE(picker->IsShowIng());
    env.T().Frames(2);
    schooltest::ExpectTextsFit(picker->Root());
    EXPECT_TRUE(env.T().Screenshot("zhuanyesel"));
    picker->DateCellClick(picker->rows.at(7).get(), 0);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_TRUE(env.T().Screenshot("schoolsel_major_box"));
    env.Box()->Hide();
    sel->Hide();

    // A child's school, supervised.
    PeopleInfo* child = p->Father();  // anyone other than the player shows the supervision texts
    ASSERT_NE(child, nullptr);
    SchoolScreensWorld::Enrol(child, 303, env.Data()->Day - 360);
    auto* school = env.Root().GetScreen<SchoolUI>(ScreenId_SchoolUI);
    school->Show(child);
    env.T().Frames(2);
    schooltest::ExpectTextsFit(school->Root());
    EXPECT_TRUE(env.T().Screenshot("school_child"));
}
