#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "core/Data_2.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "support/ScriptedRandom.h"

namespace {

// A record enrolled at a school, with that level's subjects current.
std::unique_ptr<SchoolInfo> Enrolled(int schoolid, int seed = 4567) {
    auto s = std::make_unique<SchoolInfo>();
    s->Seed = seed;
    s->EnterSchool(nullptr, schoolid, 0);
    return s;
}

// Draws for one normal draw that lands exactly on its mean (the first
// uniform 1 makes the spread 0).
void OnMean(std::vector<double>& v) {
    v.push_back(1.0);
    v.push_back(0.5);
}
// Draws for one normal draw about thirteen spreads below its mean.
void FarBelow(std::vector<double>& v) {
    v.push_back(1e-40);
    v.push_back(0.75);
}

}  // namespace

TEST(Study, ClassYearAtTheJuniorNanKaiSchoolStaysInItsRange) {
    ASSERT_EQ(SchoolManager::GetSchoolTempInfo(207).name, "南开中学");
    eng::Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        auto s = Enrolled(207);
        int t = SchoolManager::HandleStudy(s.get(), 1.0f, 0, nullptr);
        ASSERT_GE(t, 14396);
        ASSERT_LE(t, 17595);
    }
}

TEST(Study, ClassYearSharesItsTotalByTheExamMarksOfEachPosition) {
    auto s = Enrolled(207);
    std::vector<double> draws = {17200.0};
    for (int i = 0; i < 9; ++i) OnMean(draws);
    testsupport::ScriptedRandom scripted(draws);
    EXPECT_EQ(SchoolManager::HandleStudy(s.get(), 1.0f, 0, nullptr), 17200);
    EXPECT_EQ(scripted.Left(), 0u);
    std::vector<SchoolLearnInfo*> cur;
    s->GetCurLearnList(cur);
    ASSERT_EQ(cur.size(), 9u);
    // 17,200 x 150/1050 and 17,200 x 100/1050, rounded.
    for (size_t i = 0; i < cur.size(); ++i) EXPECT_EQ(cur[i]->GetLearnLevel(), i < 3 ? 2457 : 1638) << i;
}

TEST(Study, ExtraStudyInPrimarySchoolStaysBetween36And216) {
    auto s = Enrolled(102);  // quality 0.9, three subjects
    SchoolLearnInfo* maths = s->GetLearnInfo(Learn_math);
    {
        std::vector<double> draws;
        OnMean(draws);
        testsupport::ScriptedRandom scripted(draws);
        // 0.9 x 1,200 x 0.284 / 3
        EXPECT_EQ(SchoolManager::HandleStudy(s.get(), 1.0f, 1, maths), 102);
        EXPECT_EQ(maths->GetLearnLevel(), 102);
    }
    {
        std::vector<double> draws;
        FarBelow(draws);
        testsupport::ScriptedRandom scripted(draws);
        EXPECT_EQ(SchoolManager::HandleStudy(s.get(), 1.0f, 1, nullptr), 36);  // the share is held at 0.1
    }
    eng::Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        int x = SchoolManager::HandleStudy(s.get(), 1.0f, 1, nullptr);
        ASSERT_GE(x, 36);
        ASSERT_LE(x, 216);
    }
}

TEST(Study, ARecordWithoutASchoolLearnsNothing) {
    SchoolInfo none;
    eng::Random::InitState(5);
    for (int type : {0, 1, 2}) EXPECT_EQ(SchoolManager::HandleStudy(&none, 1.0f, type, nullptr), 0) << type;
    EXPECT_EQ(SchoolManager::HandleStudy(nullptr, 1.0f, 0, nullptr), 0);
    // A left-over subject of a record whose school id was cleared gains nothing either.
    auto s = Enrolled(102);
    s->SchoolType = 0;
    SchoolLearnInfo* chinese = s->GetLearnInfo(Learn_chinese);
    EXPECT_EQ(SchoolManager::HandleStudy(s.get(), 1.0f, 1, chinese), 0);
    EXPECT_EQ(SchoolManager::HandleStudy(s.get(), 1.0f, 0, nullptr), 0);
    EXPECT_EQ(chinese->GetLearnLevel(), 0);
}

TEST(Scoring, AttributePointsAreRoundedHalfEvenAndSkippedSharesLeaveTheRestToMood) {
    struct Case {
        int school, score, full, points;
    } cases[] = {
        {1, 50, 100, 6},      // (0.5 x 0.6 + 0.7 x 0.39999998) x 10 = 5.8
        {613, 450, 450, 130}, // full marks at the world-class doctorate
    };
    for (const auto& c : cases) {
        auto s = Enrolled(c.school);
        s->SetKaoSiFenShu(c.score);
        s->SetKaoSiTotalFenShu(c.full);
        // Every share but mood's falls below 1 and is skipped.
        std::vector<double> draws;
        for (int i = 0; i < 6; ++i) FarBelow(draws);
        testsupport::ScriptedRandom scripted(draws);
        std::vector<PeoAttrInfo> attrs;
        s->AddPeoAttrInfo(attrs, nullptr);
        EXPECT_EQ(scripted.Left(), 0u);
        ASSERT_EQ(attrs.size(), 1u) << c.school;
        EXPECT_EQ(attrs[0].peoAttr, PeoAttr_xq);
        EXPECT_EQ(attrs[0].num, c.points) << c.school;
    }
}

TEST(Scoring, ClassRankFromTheStoredScore) {
    // Senior 绵阳南山中学 has quality 0.9: 945 of 1050 is first in class,
    // 567 (60 % of the school's expectation) last.
    auto s = Enrolled(306);
    int classsize = 0, gradesize = 0;
    float classes = 0;
    s->GetXueXiaoPeoNum(classsize, gradesize, classes);
    ASSERT_GE(classsize, 50);
    ASSERT_LE(classsize, 79);
    struct Case {
        int score, rank;
    } cases[] = {{945, 1}, {1050, 1}, {567, classsize}, {0, classsize}};
    eng::Random::InitState(11);
    for (const auto& c : cases) {
        s->SetKaoSiFenShu(c.score);
        Data_2 banji(0, 0), nianji(0, 0);
        s->GetTotalScoreRank(banji, nianji);
        EXPECT_EQ(banji.v1, c.rank) << c.score;
        EXPECT_EQ(banji.v2, classsize);
        EXPECT_EQ(nianji.v2, gradesize);
    }
    // The grade rank is drawn anew on each call, from the class rank up.
    s->SetKaoSiFenShu(700);
    std::set<int> gradeRanks;
    for (int i = 0; i < 50; ++i) {
        Data_2 banji(0, 0), nianji(0, 0);
        s->GetTotalScoreRank(banji, nianji);
        EXPECT_GE(nianji.v1, banji.v1);
        gradeRanks.insert(nianji.v1);
    }
    EXPECT_GT(gradeRanks.size(), 1u);
    // No exam subject on record: no spread to rank on, the class size stands.
    SchoolInfo bare;
    bare.SchoolType = 306;
    bare.Seed = 4567;
    bare.SetKaoSiFenShu(945);
    Data_2 banji(0, 0), nianji(0, 0);
    bare.GetTotalScoreRank(banji, nianji);
    EXPECT_EQ(banji.v1, banji.v2);
}

TEST(Scoring, OneSeedGivesOneStandardStudentAndOneSetOfSizesAlsoAfterSaveAndLoad) {
    auto a = Enrolled(307, 4567);
    a->FenKe(KeMuType_like);
    std::vector<SchoolLearnInfo*> cur;
    a->GetCurLearnList(cur);
    for (size_t i = 0; i < cur.size(); ++i) cur[i]->AddLearnLevel(20000 + 3000 * static_cast<int>(i));

    eng::XmlDoc doc;
    ASSERT_TRUE(eng::ParseXml(doc, a->Save()));
    SchoolInfo b;
    b.Open(doc.first_child());

    // Neither computation touches the global generator: an empty script
    // would throw at the first global draw.
    testsupport::ScriptedRandom none({});
    a->BiYeHandelStandardLearnInfo(0);
    b.BiYeHandelStandardLearnInfo(0);
    std::vector<SchoolLearnInfo*> bcur;
    b.GetCurLearnList(bcur);
    ASSERT_EQ(bcur.size(), cur.size());
    for (size_t i = 0; i < cur.size(); ++i) {
        EXPECT_EQ(cur[i]->TempStandardScoreRate, bcur[i]->TempStandardScoreRate) << i;
        EXPECT_EQ(cur[i]->TempXueXiaoScoreRate, bcur[i]->TempXueXiaoScoreRate) << i;
        EXPECT_GT(cur[i]->TempStandardScoreRate, 0.0f);
        EXPECT_LE(cur[i]->TempStandardScoreRate, 1.0f);
    }
    int ac = 0, ag = 0, bc = 0, bg = 0;
    float an = 0, bn = 0;
    a->GetXueXiaoPeoNum(ac, ag, an);
    b.GetXueXiaoPeoNum(bc, bg, bn);
    EXPECT_EQ(ac, bc);
    EXPECT_EQ(ag, bg);
    EXPECT_EQ(an, bn);
    // Science classes are 0.6 of 14..18 per grade.
    EXPECT_GE(an, 14.0f * 0.6f);
    EXPECT_LE(an, 18.0f * 0.6f);

    // Another seed gives another standard student.
    auto c = Enrolled(307, 4568);
    c->FenKe(KeMuType_like);
    std::vector<SchoolLearnInfo*> ccur;
    c->GetCurLearnList(ccur);
    for (size_t i = 0; i < ccur.size(); ++i) ccur[i]->AddLearnLevel(20000 + 3000 * static_cast<int>(i));
    c->BiYeHandelStandardLearnInfo(0);
    bool differs = false;
    for (size_t i = 0; i < cur.size(); ++i) differs |= ccur[i]->TempStandardScoreRate != cur[i]->TempStandardScoreRate;
    EXPECT_TRUE(differs);
}

TEST(Scoring, TheStandardStudentOfARecordPastTheLadderStopsAtTheLastLevel) {
    // A school id no level has (set by code; a saved one is refused on load):
    // the simulation runs the seven levels there are and no further.
    SchoolInfo s;
    s.SchoolType = 750;
    s.Seed = 1;
    auto l = std::make_unique<SchoolLearnInfo>();
    l->LearnType = Learn_math;
    l->IsLearnIng = true;
    l->AddLearnLevel(100);
    s.AddLearnInfo(std::move(l));
    s.BiYeHandelStandardLearnInfo(0);
    float rate = s.GetLearnInfo(Learn_math)->TempStandardScoreRate;
    EXPECT_GE(rate, 0.0f);
    EXPECT_LE(rate, 1.0f);
}

TEST(Offers, EachOfferTakesItsSeedFromTheGivenGenerator) {
    eng::RandomGen rng = eng::RandomGen::Scripted({11, 22, 33, 44, 55, 66, 77});
    std::vector<std::unique_ptr<SchoolInfo>> offers;
    ASSERT_EQ(SchoolManager::GetSchoolByLvl(1, offers, true, rng), 7);
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
    for (size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(offers[i]->SchoolType, static_cast<int>(i) + 1);
        EXPECT_EQ(offers[i]->Seed, 11 * (static_cast<int>(i) + 1));
    }
}
