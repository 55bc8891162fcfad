#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "school/KaoShiInfo.h"
#include "school/KaoShiManager.h"
#include "school/SchoolManager.h"

TEST(ExamPaper, OneQuestionPaperRotatesTheOptionsByOne) {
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
    EXPECT_EQ(q.CurSelIndex, 0);
    EXPECT_FALSE(q.IsCorrect());
}

TEST(ExamPaper, BanksFollowLevelAndSubject) {
    EXPECT_EQ(&KaoShiManager::GetKaoShiBank(102, Learn_dili), &KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu());
    EXPECT_EQ(&KaoShiManager::GetKaoShiBank(102, Learn_math), &KaoShiManager::kaoshiTempInfo_xiaoxue_shuxue());
    EXPECT_EQ(&KaoShiManager::GetKaoShiBank(305, Learn_chinese), &KaoShiManager::kaoshiTempInfo_xiaoxue_yuwen());
    EXPECT_EQ(&KaoShiManager::GetKaoShiBank(205, Learn_zonghelianxi), &KaoShiManager::kaoshiTempInfo_chuzhong_shengwu());
    EXPECT_EQ(&KaoShiManager::GetKaoShiBank(0, Learn_math), &KaoShiManager::kaoshiTempInfo_benke_0());
    EXPECT_EQ(&KaoShiManager::GetKaoShiBank(413, Learn_zy_jisuanji), &KaoShiManager::kaoshiTempInfo_benke_0());
}

TEST(ExamPaper, LargeRequestTakesTheWholeBankOnce) {
    std::vector<std::unique_ptr<KaoShiInfo>> paper;
    KaoShiManager::GetKaoShiList(101, Learn_english, paper, 0, 20);
    size_t n = KaoShiManager::kaoshiTempInfo_xiaoxue_yingyu().size();
    ASSERT_EQ(paper.size(), n);
    std::set<int> rows;
    for (size_t i = 0; i < paper.size(); ++i) {
        EXPECT_EQ(paper[i]->Number, static_cast<int>(i) + 1);
        rows.insert(paper[i]->TitleId);
    }
    EXPECT_EQ(rows.size(), n);
    paper.clear();
    KaoShiManager::GetKaoShiList(101, Learn_english, paper, 0, 0);
    EXPECT_TRUE(paper.empty());
}
