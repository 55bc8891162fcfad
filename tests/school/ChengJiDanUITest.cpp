// The report card: marks of each row, the stored score, the rewards, the
// reputation line and the close button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SchoolScreensWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "support/ScriptedRandom.h"

using schooltest::SchoolScreensWorld;

namespace {
// Chains the scripted draws in the order the card uses them up: the daily draws of the subjects
// first, then those for the reward and rank. The first list is taken by value, so it can be
// extended and returned while the caller's own list stays as it was.
std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

// A maximum of 150 splits in whole numbers into 150 * 70 / 100 = 105 for the daily mark and the
// remaining 45 for the paper. With 100 daily and the only question right, the row comes to 100 +
// 45 = 145. As it is the only row, 145/150 is also the stored score and the figure in the summary.
TEST(ChengJiDanUI, OneRightAnswerOfA150MarkPaperWithADailyMarkOf100) {
    SchoolScreensWorld w(18);
    w.Enrol(w.player, 300, schooltest::kYearStart - 2 * 360);
    SchoolInfo* s = w.player->GetSchoolInfo();
    // 100.5 of 105 at the mean: a daily mark of 100.
    w.SetRate(w.player, 100.5f / 105.0f);
    std::vector<KaoShiResultInfo> rows{{Learn_chinese, true, 150, 1, 1}};
    // The reward and rank draws are built from the expected score and maximum, so 145 and 150 must
    // be changed together with the row above. Left() has to be 0 after Show, which fails the test
    // if the card takes fewer draws than scripted.
    testsupport::ScriptedRandom draws(Join(SchoolScreensWorld::DailyDraws(false), SchoolScreensWorld::RewardAndRankDraws(s, 145, 150)));
    w.card.Show(w.player, rows);
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_TRUE(w.card.IsShowIng());
    EXPECT_EQ(w.card.rows[0].kemu, "语文");
    EXPECT_EQ(w.card.rows[0].pingshi, "100/105");
    EXPECT_EQ(w.card.rows[0].kaoshi, "45/45");
    EXPECT_EQ(w.card.rows[0].heji, "145/150");
    // One subject fills one row; the rest of the fixed cells must stay hidden.
    for (int i = 1; i < ChengJiDanUI::cellsize; ++i) EXPECT_FALSE(w.card.rows[static_cast<size_t>(i)].shown) << i;
    EXPECT_EQ(s->GetKaoSiFenShu(), 145);
    EXPECT_EQ(s->GetKaoSiTotalFenShu(), 150);
    EXPECT_NE(w.card.finishDes.find(LgManager::GetKeyValue(88, "145/150")), std::string::npos) << w.card.finishDes;
    // An ordinary school without full marks: no reputation and no line.
    EXPECT_EQ(w.gdm->FamilyM()->GetShengWang(), 0);
    EXPECT_EQ(w.card.finishDes.find(LgManager::GetLgById(327)), std::string::npos);
    // The life log has the graduation with the whole summary.
    const auto& log = w.gdm->RecordM()->recordStrList;
    // Stops the test on an empty log, because back() on an empty list is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().showtext, eng::Format(LgManager::GetLgById(79), s->GetName(), w.card.finishDes));
    EXPECT_EQ(w.card.schoolDes, eng::Format(LgManager::GetLgById(252), s->GetName(), s->GetLvlDes()));
}

// Both parts of a row are whole numbers. A major's 450 gives 315 to the daily mark and leaves 135
// for the paper, so one right answer of three is worth 1 * 135 / 3 = 45. A maximum of 110 splits
// into 77 and 33.
TEST(ChengJiDanUI, PaperMarksAreTruncatedSharesOfThePaperMaximum) {
    // A subject the person has no record of scores 0 daily and takes no draw,
    // so only the paper part shows here.
    struct Case {
        int school, type, full, right, count;
        const char* paper;
    } cases[] = {
        {1, Learn_zonghelianxi, 100, 2, 3, "20/30"},   // kindergarten, 2 of 3
        {400, Learn_zy_meishu, 450, 1, 3, "45/135"},   // a major, 1 of 3
        {102, Learn_chinese, 100, 0, 0, "0/30"},       // a paper with no questions
        {300, Learn_math, 110, 1, 1, "33/33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        SchoolScreensWorld w(20);
        w.Enrol(w.player, c.school, schooltest::kYearStart);
        SchoolInfo* s = w.player->GetSchoolInfo();
        // The subject named here is only a placeholder; the next line puts in the one of the case.
        std::vector<KaoShiResultInfo> rows{{Learn_zy_kaoguxue, true, c.full, c.right, c.count}};
        rows[0].type = c.type;
        // The record holds no knowledge of this subject.
        s->alreadyLearnList.Erase(c.type);
        ASSERT_EQ(s->GetLearnInfo(c.type), nullptr);
        // The paper's maximum is what the daily share leaves over, not 30 percent worked out by
        // itself, so the two add up to the full mark however the division truncates. A full mark
        // of 15 would split into 10 and 5, while 15 * 30 / 100 would give 4.
        const int P = c.full - c.full * 70 / 100;
        // Multiplying comes before dividing: 2 * 30 / 3 is 20, but 2 / 3 * 30 would be 0 in whole
        // numbers. The test on count keeps the paper without questions from dividing by zero.
        const int p = c.count ? c.right * P / c.count : 0;
        // With no daily mark the paper's p is the whole score, so it is also what the reward draws
        // are built from.
        testsupport::ScriptedRandom draws(SchoolScreensWorld::RewardAndRankDraws(s, p, c.full));
        w.card.Show(w.player, rows);
        EXPECT_EQ(draws.Left(), 0u);
        EXPECT_EQ(w.card.rows[0].pingshi, eng::Format("0/{0}", c.full * 70 / 100));
        EXPECT_EQ(w.card.rows[0].kaoshi, c.paper);
        EXPECT_EQ(s->GetKaoSiFenShu(), p);
    }
}

TEST(ChengJiDanUI, FullMarksInKindergartenPayTheWholeReputationOnce) {
    SchoolScreensWorld w(6);
    w.Enrol(w.player, 1, schooltest::kYearStart - 2 * 360);
    w.SetRate(w.player, 1.0f);
    std::vector<KaoShiResultInfo> rows{{Learn_zonghelianxi, true, 100, 3, 3}};
    // The counter is read before the card is shown, so the check below needs only the growth by
    // one and not a known starting value.
    const int64_t before = w.TaskCount(task_kaoshimanfen);
    // No share is scripted after the reward and rank draws here: full marks pay the fixed 30,
    // while the noble school's test below adds one more draw for its share.
    testsupport::ScriptedRandom draws(
        Join(SchoolScreensWorld::DailyDraws(true), SchoolScreensWorld::RewardAndRankDraws(w.player->GetSchoolInfo(), 100, 100)));
    w.card.Show(w.player, rows);
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(w.card.rows[0].heji, "100/100");
    EXPECT_EQ(w.TaskCount(task_kaoshimanfen), before + 1);
    EXPECT_EQ(w.gdm->FamilyM()->GetShengWang(), 30);
    const std::string tail = "\n( 家族声望+30 )";
    // Without this guard a summary shorter than the tail would make the unsigned subtraction below
    // wrap round, and substr would throw. Comparing the end of the text also shows that nothing
    // follows the reputation line.
    ASSERT_GE(w.card.finishDes.size(), tail.size());
    EXPECT_EQ(w.card.finishDes.substr(w.card.finishDes.size() - tail.size()), tail);
}

// The three shares give 0.3 * 30 = 9, 0.45 * 30 = 13.5, which goes to the even 14, and 0.6 * 30 =
// 18.
TEST(ChengJiDanUI, ANobleSchoolWithoutFullMarksPaysAShareOfTheReputation) {
    // Kindergarten's base is 30: a share of 0.3 .. 0.6 of it, rounded half to even.
    for (double share : {0.3, 0.45, 0.6}) {
        SCOPED_TRACE(share);
        SchoolScreensWorld w(6);
        w.Enrol(w.player, SchoolType_yey_guizu, schooltest::kYearStart - 2 * 360);
        std::vector<KaoShiResultInfo> rows{{Learn_zonghelianxi, true, 100, 1, 3}};
        // Without a record the daily mark is 0 and takes no draw, which leaves 1 * 30 / 3 = 10 as
        // the whole score.
        w.player->GetSchoolInfo()->alreadyLearnList.Erase(Learn_zonghelianxi);
        std::vector<double> d = SchoolScreensWorld::RewardAndRankDraws(w.player->GetSchoolInfo(), 10, 100);
        // The share is drawn last, after the reward and rank draws, so it has to stand at the end
        // of the script.
        d.push_back(share);
        testsupport::ScriptedRandom draws(d);
        w.card.Show(w.player, rows);
        EXPECT_EQ(draws.Left(), 0u);
        // Repeats the sum in float, since the product can differ from the one in double just where
        // a half decides the rounding.
        const int sw = static_cast<int>(std::nearbyint(static_cast<float>(share) * 30.0f));
        EXPECT_EQ(w.gdm->FamilyM()->GetShengWang(), sw);
        EXPECT_NE(w.card.finishDes.find(eng::Format("\n( 家族声望+{0} )", sw)), std::string::npos) << w.card.finishDes;
    }
}

// Each row splits into 70 daily and 30 for the paper. Chinese gets 50 + 30 = 80, maths 0 + 30 = 30
// for lack of a record, and English 50 + 0 = 50 for a wrong answer, together 160 of 300.
TEST(ChengJiDanUI, ASubjectWithNoRecordScoresZeroDailyAndTheOthersAsUsual) {
    SchoolScreensWorld w(12);
    w.Enrol(w.player, 102, schooltest::kYearStart - 5 * 360);
    SchoolInfo* s = w.player->GetSchoolInfo();
    w.SetRate(w.player, 50.5f / 70.0f);
    s->alreadyLearnList.Erase(Learn_math);
    std::vector<KaoShiResultInfo> rows{{Learn_chinese, true, 100, 1, 1}, {Learn_math, true, 100, 1, 1},
                                       {Learn_english, true, 100, 0, 1}};
    // Two sets of daily draws for three rows: maths, which has no record, takes none.
    std::vector<double> d = Join(SchoolScreensWorld::DailyDraws(false), SchoolScreensWorld::DailyDraws(false));
    testsupport::ScriptedRandom draws(Join(d, SchoolScreensWorld::RewardAndRankDraws(s, 80 + 30 + 50, 300)));
    w.card.Show(w.player, rows);
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(w.card.rows[0].heji, "80/100");
    EXPECT_EQ(w.card.rows[1].pingshi, "0/70");
    EXPECT_EQ(w.card.rows[1].heji, "30/100");
    EXPECT_EQ(w.card.rows[2].heji, "50/100");
    EXPECT_EQ(s->GetKaoSiFenShu(), 160);
}

// Eleven rows are handed in, but both sums stop at the ninth. Each row has a maximum of 10, so 7
// is daily, which is 0 here with the records cleared, and 3 is for the paper. That makes 9 * 3 =
// 27 out of 90, not 33 out of 110.
TEST(ChengJiDanUI, NineRowsAtMostAreShownAndCounted) {
    SchoolScreensWorld w(12);
    w.Enrol(w.player, 102, schooltest::kYearStart);
    SchoolInfo* s = w.player->GetSchoolInfo();
    s->alreadyLearnList.Clear();
    std::vector<KaoShiResultInfo> rows(11, KaoShiResultInfo(Learn_chinese, true, 10, 1, 1));
    testsupport::ScriptedRandom draws(SchoolScreensWorld::RewardAndRankDraws(s, 9 * 3, 90));
    w.card.Show(w.player, rows);
    EXPECT_EQ(draws.Left(), 0u);
    for (const auto& r : w.card.rows) EXPECT_TRUE(r.shown);
    EXPECT_EQ(s->GetKaoSiTotalFenShu(), 90);
}

// The callback's return value decides what happens to the card: 0 lets it close and 1 keeps it
// open. Hiding does not detach the callback.
TEST(ChengJiDanUI, TheButtonRunsTheCallbackAndClosesUnlessKeptOpen) {
    SchoolScreensWorld w(12);
    w.Enrol(w.player, 102, schooltest::kYearStart);
    w.card.Show(w.player, {{Learn_chinese, true, 100, 1, 1}});
    // No callback: it only hides.
    w.card.BtnClickEvent();
    EXPECT_FALSE(w.card.IsShowIng());
    w.card.Show();
    int calls = 0;
    // Returns 1 on the first click and 0 on the second, so one callback covers both outcomes.
    w.card.onClickEvent = [&](int type) {
        EXPECT_EQ(type, 0);
        return ++calls == 1 ? 1 : 0;
    };
    w.card.BtnClickEvent();
    EXPECT_TRUE(w.card.IsShowIng());  // kept open
    w.card.BtnClickEvent();
    EXPECT_FALSE(w.card.IsShowIng());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(w.card.onClickEvent);  // stays attached
}

// ---- on the game's canvas ----

#include "ui/ShellTestEnv.h"

// No draws are scripted on the real canvas, so the test looks at the visible rows, the fit of the
// texts and the button, not at marks.
TEST(ChengJiDanUIScreen, AFullCardOfNineSubjectsFitsAndItsButtonCloses) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* card = env.Root().GetScreen<ChengJiDanUI>(ScreenId_ChengJiDanUI);
    ASSERT_NE(card, nullptr);
    SchoolScreensWorld::Enrol(env.Player(), 206, env.Data()->Day - 3 * 360);
    SchoolScreensWorld::SetRate(env.Player(), 0.8f);
    std::vector<KaoShiResultInfo> rows;
    SchoolManager::GetSchoolKaoShiList(3, rows, 0, 0);
    for (auto& r : rows) r.correctnum = 1;
    card->Show(env.Player(), rows);
    int calls = 0;
    // Returning 0 is what lets the click below close the card.
    card->onClickEvent = [&](int) {
        ++calls;
        return 0;
    };
    env.T().Frames(2);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(card->cellsarr[static_cast<size_t>(i)]->ActiveSelf());
    schooltest::ExpectTextsFit(card->Root());
    EXPECT_TRUE(env.T().Screenshot("chengjidan"));
    ASSERT_TRUE(env.T().Click("saferect/chengjidanui/btn"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(card->IsShowIng());
}

// Two right of three gives 2 * 135 / 3 = 90 of the paper's 135, so full marks are out of reach and
// the noble school pays its share of the reputation, which adds a line to the summary.
TEST(ChengJiDanUIScreen, AMajorsCardShowsOneRowAndTheLongestRewardLine) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* card = env.Root().GetScreen<ChengJiDanUI>(ScreenId_ChengJiDanUI);
    SchoolScreensWorld::Enrol(env.Player(), SchoolType_benke_guizu, env.Data()->Day - 4 * 360, 77,
                              Learn_zy_shengwuyixuegongcheng);
    SchoolScreensWorld::SetRate(env.Player(), 0.9f);
    card->Show(env.Player(), {{Learn_zy_shengwuyixuegongcheng, true, 450, 2, 3}});
    env.T().Frames(2);
    EXPECT_TRUE(card->cellsarr[0]->ActiveSelf());
    EXPECT_FALSE(card->cellsarr[1]->ActiveSelf());
    schooltest::ExpectTextsFit(card->Root());
    EXPECT_TRUE(env.T().Screenshot("chengjidan_major"));
}

// A full card on windows of other shapes: the rows, the summary, the school
// line and the button stand one above the other without touching.
TEST(ChengJiDanUIScreen, AFullCardKeepsItsPartsApartOnEveryWindowShape) {
    for (auto [w, h] : {std::pair{1080, 1000}, {540, 960}, {900, 700}, {1536, 2048}}) {
        const std::string name = std::to_string(w) + "x" + std::to_string(h);
        // Every size gets a whole new game, so no layout or player carries over from the window
        // before.
        ShellTestEnv env({}, false, w, h);
        ASSERT_TRUE(env.ToMainScreen()) << name;
        auto* card = env.Root().GetScreen<ChengJiDanUI>(ScreenId_ChengJiDanUI);
        SchoolScreensWorld::Enrol(env.Player(), 206, env.Data()->Day - 3 * 360);
        SchoolScreensWorld::SetRate(env.Player(), 0.8f);
        std::vector<KaoShiResultInfo> rows;
        SchoolManager::GetSchoolKaoShiList(3, rows, 0, 0);
        card->Show(env.Player(), rows);
        env.T().Frames(2);
        // All rectangles are read after the two frames above, from the same state of the screen,
        // so they can be compared with each other.
        const eng::Rect list = card->cellsarr[8]->WorldRect();  // the last of nine rows
        const eng::Rect summary = env.T().Find("saferect/chengjidanui/panel/finishDesText")->WorldRect();
        const eng::Rect panel = env.T().Find("saferect/chengjidanui/panel")->WorldRect();
        const eng::Rect school = env.T().Find("saferect/chengjidanui/schooldesText")->WorldRect();
        const eng::Rect button = env.T().Find("saferect/chengjidanui/btn")->WorldRect();
        // y grows upwards here: a rectangle's y is its lower edge and yMax() its upper one. Each
        // check asks that the lower edge of one part is not below the upper edge of the next, so
        // edges that just meet still pass.
        EXPECT_GE(list.y, summary.yMax()) << name;
        EXPECT_GE(summary.y, panel.y) << name;
        EXPECT_GE(panel.y, school.yMax()) << name;
        EXPECT_GE(school.y, button.yMax()) << name;
        // The last link of the chain: the button's lower edge must not drop out of the window.
        EXPECT_GE(button.y, env.T().Root()->WorldRect().y) << name;
        schooltest::ExpectTextsFit(card->Root());
        // The size is part of the name, so the pictures do not overwrite each other.
        EXPECT_TRUE(env.T().Screenshot("chengjidan_" + name)) << name;
    }
}
