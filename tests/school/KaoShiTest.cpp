/*
 * Tests how a paper is drawn, how its options are rotated and how an answer is marked. The fixture
 * replaces the banks, which the tests of a run share, with three small ones before a test and
 * reloads the game's own after it. School, subject and TitleId lead a question to its stored row,
 * and Number decides the order in which the options are shown. The tests either draw a paper with
 * GetKaoShiList or fill in such a question by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "school/KaoShiInfo.h"
#include "school/KaoShiManager.h"
#include "school/SchoolManager.h"
#include "support/ScriptedRandom.h"

namespace {

// Papers drawn from small banks of known rows; the game's own banks come
// back at the end.
class ExamPaper : public ::testing::Test {
protected:
    // A bank starts with its name in brackets; a row is the question, four options and the index
    // of the right one, split by tabs. Banks left out of the text are empty, which the last test
    // relies on.
    void SetUp() override {
        std::string text = "[kaoshiTempInfo_youeryuan_yuwen]\n1+1=？\t0\t3\t4\t2\t3\n"
                           "[kaoshiTempInfo_xiaoxue_yingyu]\nOPQ选出字母的小写形式____？\tqpb\tobq\topq\tobq\t2\n"
                           "[kaoshiTempInfo_xiaoxue_shuxue]\n";
        // Row i asks i + 1 and stores the right answer first: row 4 is 4+1 with the options 5, 6,
        // 7, 8 and index 0.
        for (int i = 0; i < 11; ++i)
            text += std::to_string(i) + "+1=？\t" + std::to_string(i + 1) + "\t" + std::to_string(i + 2) + "\t" +
                    std::to_string(i + 3) + "\t" + std::to_string(i + 4) + "\t0\n";
        ASSERT_TRUE(KaoShiManager::LoadBanksText(text, "fixture"));
    }
    // The banks outlive the test, so leaving the small ones in place would change what later tests
    // see. Logging is muted for this reload and has to be turned on again afterwards.
    void TearDown() override {
        eng::Log::SetQuiet(true);
        KaoShiManager::LoadBanks();
        eng::Log::SetQuiet(false);
    }
    static KaoShiInfo Question(int schoolid, int learntype, int number) {
        KaoShiInfo q;
        q.CurSchoolType = schoolid;
        q.CurSchoolLearnType = learntype;
        q.TitleId = 0;
        q.Number = number;
        return q;
    }
};

}  // namespace

TEST_F(ExamPaper, OneQuestionPaperShowsOnePlusOneRotatedByOne) {
    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(3, Learn_zonghelianxi, paper, 0, 1);
    ASSERT_EQ(paper.size(), 1u);
    KaoShiInfo& q = *paper[0];
    EXPECT_EQ(q.Number, 1);
    EXPECT_EQ(q.GetName(), "1+1=？");
    EXPECT_EQ(q.AnswerDes(0), "3");
    EXPECT_EQ(q.AnswerDes(1), "4");
    EXPECT_EQ(q.AnswerDes(2), "2");
    EXPECT_EQ(q.AnswerDes(3), "0");
    EXPECT_EQ(q.Answer(), 2);
    // A drawn question starts with place 0 selected, not with -1; here that is a wrong answer,
    // since the right one stands at place 2.
    EXPECT_EQ(q.CurSelIndex, 0);
    EXPECT_FALSE(q.IsCorrect());
    q.CurSelIndex = 2;
    EXPECT_TRUE(q.IsCorrect());
    q.CurSelIndex = -1;
    EXPECT_FALSE(q.IsCorrect());
}

TEST_F(ExamPaper, OptionsRotateByTheQuestionNumber) {
    // Stored options "0", "3", "4", "2"; the right one is stored at 3.
    struct Case {
        int number;
        const char* shown[4];
        int answer;
    } cases[] = {
        {4, {"0", "3", "4", "2"}, 3},  // A..D show stored 0123
        {1, {"3", "4", "2", "0"}, 2},  // 1230
        {2, {"4", "2", "0", "3"}, 1},  // 2301
        {3, {"2", "0", "3", "4"}, 0},  // 3012
        {5, {"3", "4", "2", "0"}, 2},
    };
    // Place p shows stored option (p + Number) % 4. With Number 2, place 1 shows stored 3, the
    // right one, so Answer() is 1; Number 5 gives the same order as 1.
    for (const auto& c : cases) {
        KaoShiInfo q = Question(1, Learn_zonghelianxi, c.number);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(q.AnswerDes(p), c.shown[p]) << c.number << " " << p;
        EXPECT_EQ(q.Answer(), c.answer) << c.number;
    }
}

TEST_F(ExamPaper, OnlyTheStoredRightOptionCountsWhenTwoOptionsReadTheSame) {
    // Stored are qpb, obq, opq, obq with the right one at 2. Rotated by one they read obq, opq,
    // obq, qpb, so the right one stands at place 1 between two equal wrong ones.
    KaoShiInfo q = Question(101, Learn_english, 1);
    EXPECT_EQ(q.AnswerDes(0), "obq");
    EXPECT_EQ(q.AnswerDes(2), "obq");
    for (int sel = 0; sel < 4; ++sel) {
        q.CurSelIndex = sel;
        EXPECT_EQ(q.IsCorrect(), sel == 1) << sel;
    }
}

TEST_F(ExamPaper, BanksFollowLevelAndSubject) {
    using Bank = const std::vector<KaoShiTempInfo>& (*)();
    // School 0 goes to the general bank, although 3 and 7 go to the kindergarten one. Subjects
    // that are not singled out fall back to one bank: geography at school 102 gives the English
    // one, a major at school 305 the biology one.
    struct Case {
        int school, subject;
        Bank bank;
    } cases[] = {
        {3, Learn_zonghelianxi, KaoShiManager::kaoshiTempInfo_youeryuan_yuwen},
        {7, Learn_math, KaoShiManager::kaoshiTempInfo_youeryuan_yuwen},
        {102, Learn_chinese, KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen},
        {102, Learn_math, KaoShiManager::kaoshiTempInfo_xiaoxue_shuxue},
        {102, Learn_english, KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu},
        {102, Learn_dili, KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu},
        {106, Learn_zonghelianxi, KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu},
        {205, Learn_chinese, KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen},
        {205, Learn_math, KaoShiManager::kaoshiTempInfo_chuzhong_shuxue},
        {205, Learn_english, KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu},
        {205, Learn_huaxue, KaoShiManager::kaoshiTempInfo_chuzhong_huaxue},
        {205, Learn_wuli, KaoShiManager::kaoshiTempInfo_chuzhong_wuli},
        {205, Learn_shengwu, KaoShiManager::kaoshiTempInfo_chuzhong_shengwu},
        {205, Learn_lishi, KaoShiManager::kaoshiTempInfo_chuzhong_lishi},
        {205, Learn_zhengzhi, KaoShiManager::kaoshiTempInfo_chuzhong_zhengzhi},
        {205, Learn_dili, KaoShiManager::kaoshiTempInfo_chuzhong_dili},
        {205, Learn_zonghelianxi, KaoShiManager::kaoshiTempInfo_chuzhong_shengwu},
        {314, Learn_math, KaoShiManager::kaoshiTempInfo_chuzhong_shuxue},
        {305, Learn_chinese, KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen},
        {305, Learn_dili, KaoShiManager::kaoshiTempInfo_chuzhong_dili},
        {305, Learn_zy_jisuanji, KaoShiManager::kaoshiTempInfo_chuzhong_shengwu},
        {0, Learn_math, KaoShiManager::kaoshiTempInfo_benke_0},
        {413, Learn_zy_jisuanji, KaoShiManager::kaoshiTempInfo_benke_0},
        {500, Learn_zy_meishu, KaoShiManager::kaoshiTempInfo_benke_0},
        {614, Learn_chinese, KaoShiManager::kaoshiTempInfo_benke_0},
    };
    // Addresses are compared, not contents, because several banks are empty in this fixture and
    // would equal one another.
    for (const auto& c : cases)
        EXPECT_EQ(&KaoShiManager::GetKaoShiBank(c.school, c.subject), &c.bank()) << c.school << " " << c.subject;
}

TEST_F(ExamPaper, TwentyQuestionsOfTheElevenRowMathsBankGiveEachRowOnce) {
    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(101, Learn_math, paper, 0, 20);
    ASSERT_EQ(paper.size(), 11u);
    std::set<int> rows;
    for (size_t i = 0; i < paper.size(); ++i) {
        EXPECT_EQ(paper[i]->Number, static_cast<int>(i) + 1);
        EXPECT_EQ(paper[i]->CurSchoolType, 101);
        EXPECT_EQ(paper[i]->CurSchoolLearnType, Learn_math);
        EXPECT_EQ(paper[i]->CurSelIndex, 0);
        rows.insert(paper[i]->TitleId);
    }
    EXPECT_EQ(rows.size(), 11u);
}

TEST_F(ExamPaper, TheShuffleTakesOneDrawPerRowHoweverFewQuestionsAreWanted) {
    for (int wanted : {0, -3, 1, 11}) {
        // Draw i is the index swapped with i: 10, then i itself, puts row 10 first.
        std::vector<double> draws = {10};
        // After the first swap the order is 10, then 1 to 9, then 0, and swapping i with itself
        // changes nothing more. So row 0 ends up last in the full paper.
        for (int i = 1; i < 11; ++i) draws.push_back(i);
        testsupport::ScriptedRandom scripted(draws);
        std::vector<std::unique_ptr<KaoShiInfo>> paper;
        KaoShiManager::GetKaoShiList(101, Learn_math, paper, 0, wanted);
        // Nothing left over shows that eleven draws were taken even when no question was wanted; a
        // negative number counts as none.
        EXPECT_EQ(scripted.Left(), 0u) << wanted;
        ASSERT_EQ(paper.size(), static_cast<size_t>(std::max(0, wanted))) << wanted;
        if (!paper.empty()) {
            EXPECT_EQ(paper[0]->TitleId, 10);
            EXPECT_EQ(paper.back()->TitleId, wanted == 11 ? 0 : 10);
        }
    }
    // An empty bank takes no draw and gives no question.
    testsupport::ScriptedRandom none({});
    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(205, Learn_lishi, paper, 0, 1);
    EXPECT_TRUE(paper.empty());
}
