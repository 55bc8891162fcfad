// The exam paper without a window: choosing, the count, the commit box, the
// one-shot hand-in, back, random answers and papers without a subject.
#include <gtest/gtest.h>

#include "SchoolScreensWorld.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/ui/Toggle.h"
#include "school/KaoShiInfo.h"
#include "school/KaoShiManager.h"
#include "ui/PopBoxUI.h"

using schooltest::SchoolScreensWorld;

namespace {
// A world with the player enrolled and a paper open. Enrolment comes first because Show takes the
// player's school info. The callback records what a hand-in passes, so got.size() counts the
// calls; it returns 0, which lets the commit box close. It captures this, so a Paper has to stay
// where it was built.
struct Paper : SchoolScreensWorld {
    PopBoxUI* box = nullptr;
    std::vector<int> got;
    Paper(int schoolid = 102, int type = Learn_chinese, int n = 3) : SchoolScreensWorld(12) {
        box = gm->PopBoxUI();
        Enrol(player, schoolid, gdm->Day);
        exam.Show(player->GetSchoolInfo(), type, "试卷", n);
        exam.onfinishKaoshi = [this](int c) {
            got.push_back(c);
            return 0;
        };
    }
    KaoShiInfo* Q(size_t i) { return exam.datelist.at(i).get(); }
};
}  // namespace

TEST(KaoShiUI, APaperOpensUnansweredWithItsSubject) {
    Paper p;
    EXPECT_TRUE(p.exam.IsShowIng());
    ASSERT_EQ(p.exam.datelist.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Drawn questions come with CurSelIndex 0, which would read as option A; the screen has to
        // reset it to -1 for an unanswered paper.
        EXPECT_EQ(p.Q(i)->CurSelIndex, -1);
        EXPECT_EQ(p.Q(i)->Number, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(p.exam.titleStr, "试卷");
    EXPECT_EQ(p.exam.subtitleStr, "语文");
    EXPECT_EQ(p.exam.finishNumStr, "已完成: 0/3");
}

TEST(KaoShiUI, TappingTheChosenOptionAgainClearsIt) {
    Paper p;
    p.exam.ChooseAnswer(p.Q(0), 2);
    EXPECT_EQ(p.Q(0)->CurSelIndex, 2);
    EXPECT_EQ(p.exam.curfinishnum, 1);
    // Changing the choice from 2 to 1 leaves the count at 1: it counts answered questions, not
    // taps.
    p.exam.ChooseAnswer(p.Q(0), 1);
    EXPECT_EQ(p.Q(0)->CurSelIndex, 1);
    EXPECT_EQ(p.exam.curfinishnum, 1);
    p.exam.ChooseAnswer(p.Q(0), 1);
    EXPECT_EQ(p.Q(0)->CurSelIndex, -1);
    EXPECT_EQ(p.exam.finishNumStr, "已完成: 0/3");
    p.exam.ChooseAnswer(p.Q(1), 7);  // not an option
    EXPECT_EQ(p.Q(1)->CurSelIndex, -1);
    p.exam.ChooseAnswer(nullptr, 0);  // an empty row
    EXPECT_EQ(p.exam.curfinishnum, 0);
}

TEST(KaoShiUI, CommittingNothingPassesZeroAndCancelKeepsEveryChoice) {
    Paper p;
    p.exam.ChooseAnswer(p.Q(2), 3);
    p.exam.CommitClick();
    ASSERT_TRUE(p.box->IsShowIng());
    EXPECT_NE(p.box->destext.find("（已完成1/3）"), std::string::npos) << p.box->destext;
    p.box->BtnClickEvent(1);  // cancel
    EXPECT_FALSE(p.box->IsShowIng());
    EXPECT_TRUE(p.exam.IsShowIng());
    EXPECT_EQ(p.Q(2)->CurSelIndex, 3);
    EXPECT_TRUE(p.got.empty());
    // The same option a second time takes the choice back, so the paper is handed in with nothing
    // answered, and the callback still gets its one call, with 0.
    p.exam.ChooseAnswer(p.Q(2), 3);
    p.exam.CommitClick();
    EXPECT_NE(p.box->destext.find("（已完成0/3）"), std::string::npos);
    p.box->BtnClickEvent(0);
    EXPECT_FALSE(p.exam.IsShowIng());
    ASSERT_EQ(p.got.size(), 1u);
    EXPECT_EQ(p.got[0], 0);
}

TEST(KaoShiUI, TheRightAnswersPassTheWholePaperAndOnlyOnce) {
    Paper p;
    // (Answer + 1) % 4 is a wrong option that still lies in 0 to 3; a right answer at 3 gives 0.
    // ShowAnswer has to replace it, or the callback would get 2 instead of 3.
    p.exam.ChooseAnswer(p.Q(0), (p.Q(0)->Answer() + 1) % 4);
    p.exam.ShowAnswer();
    EXPECT_EQ(p.exam.curfinishnum, 3);
    EXPECT_EQ(p.exam.CommitBoxClick(0), 0);
    EXPECT_EQ(p.got, std::vector<int>{3});
    // Reopened and handed in again: only hidden.
    p.exam.Show();
    EXPECT_EQ(p.exam.datelist.size(), 3u);
    EXPECT_EQ(p.Q(0)->CurSelIndex, p.Q(0)->Answer());
    // The callback fired at the first hand-in; this second one returns 0 and hides the paper
    // without adding to got.
    EXPECT_EQ(p.exam.CommitBoxClick(0), 0);
    EXPECT_FALSE(p.exam.IsShowIng());
    EXPECT_EQ(p.got.size(), 1u);
}

TEST(KaoShiUI, TheCallbacksResultKeepsTheBoxOpen) {
    Paper p;
    p.exam.onfinishKaoshi = [](int) { return 1; };
    p.exam.CommitClick();
    p.box->BtnClickEvent(0);
    // The callback's 1 is handed back to the box as the button's result and keeps it open; the
    // paper itself is hidden either way.
    EXPECT_TRUE(p.box->IsShowIng());
    EXPECT_FALSE(p.exam.IsShowIng());
}

TEST(KaoShiUI, BackHidesAndTellsNobody) {
    Paper p;
    p.exam.ChooseAnswer(p.Q(1), 0);
    p.exam.BackClick();
    EXPECT_FALSE(p.exam.IsShowIng());
    EXPECT_TRUE(p.got.empty());
    // The callback is still set after going back, so the paper can be opened again with its
    // choices and handed in later.
    EXPECT_TRUE(p.exam.onfinishKaoshi);
    p.exam.Show();
    EXPECT_EQ(p.Q(1)->CurSelIndex, 0);
}

TEST(KaoShiUI, RandomAnswersAnswerEveryQuestion) {
    Paper p(102, Learn_math, 50);
    p.exam.RandAnswerClick();
    // The count is compared with the paper's real length, not with 50: a paper stops when its bank
    // runs out, and the primary maths bank has eleven rows.
    EXPECT_EQ(p.exam.curfinishnum, static_cast<int>(p.exam.datelist.size()));
    for (auto& q : p.exam.datelist) {
        EXPECT_GE(q->CurSelIndex, 0);
        EXPECT_LE(q->CurSelIndex, 3);
    }
}

TEST(KaoShiUI, PapersWithoutASubjectLine) {
    struct Case {
        int school, type;
    } cases[] = {
        {1, Learn_zonghelianxi},   // kindergarten's mixed paper
        {400, Learn_zy_jisuanji},  // a major
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.school);
        Paper p(c.school, c.type, 3);
        EXPECT_EQ(p.exam.subtitleStr, "");
        EXPECT_EQ(p.exam.datelist.size(), 3u);
    }
}

TEST(KaoShiUI, AnEmptyBankGivesAnEmptyPaperThatCommitsWithZero) {
    // Only the kindergarten bank is there; the university bank is empty.
    ASSERT_TRUE(KaoShiManager::LoadBanksText("[kaoshiTempInfo_youeryuan_yuwen]\n1+1=？\t0\t3\t4\t2\t3\n", "fixture"));
    {
        // The inner block ends this world before the game's banks are put back.
        Paper p(400, Learn_zy_jisuanji, 3);
        EXPECT_TRUE(p.exam.datelist.empty());
        EXPECT_EQ(p.exam.finishNumStr, "已完成: 0/0");
        // With no questions both calls have nothing to fill in, and the hand-in still makes the
        // callback run once, with 0 right.
        p.exam.RandAnswerClick();
        p.exam.ShowAnswer();
        p.exam.CommitBoxClick(0);
        EXPECT_EQ(p.got, std::vector<int>{0});
    }
    eng::Log::SetQuiet(true);
    KaoShiManager::LoadBanks();
    eng::Log::SetQuiet(false);
}

// ---- on the game's canvas ----

#include "ui/ShellTestEnv.h"
#include "ui/ScroViewList.h"

TEST(KaoShiUIScreen, TheLongestQuestionsAndOptionsFitAndATapChoosesAnOption) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* exam = env.Root().GetScreen<KaoShiUI>(ScreenId_KaoShiUI);
    ASSERT_NE(exam, nullptr);
    SchoolScreensWorld::Enrol(env.Player(), 300, env.Data()->Day);
    exam->Show(env.Player()->GetSchoolInfo(), Learn_zhengzhi, eng::Format(LgManager::GetLgById(83), 2031), 3);
    exam->onfinishKaoshi = [](int) { return 0; };
    // The paper with the bank's longest question and its widest options.
    exam->datelist.clear();
    struct Row {
        int type, id;
    } rows[] = {{Learn_zhengzhi, 29}, {Learn_huaxue, 42}, {Learn_english, 24}};
    // The paper owns the questions and the list gets plain pointers. These stay good while the
    // paper's vector grows, because the questions live on the heap and just the owning pointers
    // move.
    std::vector<CellDataInfo*> items;
    for (const Row& r : rows) {
        auto q = std::make_unique<KaoShiInfo>();
        q->CurSchoolType = 200;
        q->CurSchoolLearnType = r.type;
        q->TitleId = r.id;
        q->Number = static_cast<int>(exam->datelist.size()) + 1;
        q->CurSelIndex = -1;
        // The plain pointer is taken before the move below, which leaves q empty.
        items.push_back(q.get());
        exam->datelist.push_back(std::move(q));
    }
    // The clear above destroyed the questions that Show had put up, so the list gets the new ones
    // before a frame runs. UpdateNum follows because the paper was filled by hand and the count
    // line has to match it.
    exam->dateScroList->UpdateShow(items, true);
    exam->UpdateNum();
    env.T().Frames(2);
    ScroViewCell* first = exam->dateScroList->cellList.at(0);
    ASSERT_EQ(first->CellData, items[0]);
    schooltest::Tap(env.T(), first->Part("answerlist/C"));
    EXPECT_EQ(exam->datelist[0]->CurSelIndex, 2);
    EXPECT_EQ(exam->finishNumStr, "已完成: 1/3");
    EXPECT_TRUE(first->Part("answerlist/C/Toggle")->Get<eng::Toggle>()->IsOn());
    EXPECT_FALSE(first->Part("answerlist/A/Toggle")->Get<eng::Toggle>()->IsOn());
    for (const char* l : {"A", "B", "C", "D"}) EXPECT_GE(first->Part(std::string("answerlist/") + l)->Height(), 120.0f);
    env.T().Frames(1);
    schooltest::ExpectTextsFit(exam->Root());
    EXPECT_TRUE(env.T().Screenshot("kaoshi"));
    // Scrolled to the option rows of the third question.
    env.T().Drag("saferect/kaoshiui/list", {0, 900});
    env.T().Frames(2);
    schooltest::ExpectTextsFit(exam->Root());
    EXPECT_TRUE(env.T().Screenshot("kaoshi_scrolled"));
    // The commit box over the paper.
    ASSERT_TRUE(env.T().Click("saferect/kaoshiui/btns/commitbtn"));
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_TRUE(env.T().Screenshot("kaoshi_commit"));
}

TEST(KaoShiUIScreen, TheAnswerVideoPicksEveryRightOptionAndAFailedOneChangesNothing) {
    {
        ShellTestEnv env;  // no ad unit: every video is granted at once
        ASSERT_TRUE(env.ToMainScreen());
        auto* exam = env.Root().GetScreen<KaoShiUI>(ScreenId_KaoShiUI);
        SchoolScreensWorld::Enrol(env.Player(), 102, env.Data()->Day);
        exam->Show(env.Player()->GetSchoolInfo(), Learn_math, "试卷", 5);
        // A count of right answers cannot be -1, so a callback that did not run is told apart from
        // a paper with 0 right.
        int got = -1;
        exam->onfinishKaoshi = [&](int c) {
            got = c;
            return 0;
        };
        ASSERT_TRUE(env.T().Click("saferect/kaoshiui/btns/answerbtn"));
        env.T().Frames(3);
        EXPECT_EQ(exam->curfinishnum, 5);
        EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(256));
        exam->CommitClick();
        env.Box()->BtnClickEvent(0);
        EXPECT_EQ(got, 5);
    }
    using Faults = eng::ads::RewardVideoSdk::Faults;
    // Each copy gets one fault switched on, so the three ways of failing are run apart from one
    // another.
    Faults showFailed, videoError, notVerified;
    showFailed.showFailed = true;
    videoError.videoError = true;
    notVerified.rewardNotVerified = true;
    for (const Faults& f : {showFailed, videoError, notVerified}) {
        ShellTestEnv env({"unit-a"});
        eng::ads::RewardVideoSdk::SetFaults(f);
        ASSERT_TRUE(env.ToMainScreen());
        env.Ads().Ready();
        env.T().Seconds(1.0);
        auto* exam = env.Root().GetScreen<KaoShiUI>(ScreenId_KaoShiUI);
        SchoolScreensWorld::Enrol(env.Player(), 102, env.Data()->Day);
        exam->Show(env.Player()->GetSchoolInfo(), Learn_math, "试卷", 5);
        // One answer is set beforehand so that both kinds of change would show: a granted reward
        // would raise the count to 5, a cleared paper would drop it to 0.
        exam->ChooseAnswer(exam->datelist[1].get(), 3);
        exam->GetAnswer();
        // The checks wait until the video has had its time, the close button is pressed and
        // another second has passed, so a late reward would show up too.
        env.T().Seconds(8.0);
        eng::ads::RewardVideoSdk::PressClose();
        env.T().Seconds(1.0);
        EXPECT_EQ(exam->curfinishnum, 1);
        EXPECT_EQ(exam->datelist[1]->CurSelIndex, 3);
    }
}
