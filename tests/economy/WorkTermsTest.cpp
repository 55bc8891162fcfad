// The builders of a job's terms: the anchors met with every normal draw at
// its mean, the order of the draws, the wage rounding, and the same terms for
// the same job record whatever happens around a read.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/PeoAttr.h"
#include "economy/SkillManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "school/SchoolManager.h"

namespace {

// A normal draw needs two uniform ones; (1, anything) gives the mean.
constexpr double kMean = 1.0;

// Two uniform draws that make NormalRand(u, d) give u + k * d.
std::pair<double, double> Deviation(double k) {
    double u1 = std::exp(-0.5 * k * k);
    return {u1, k >= 0 ? 0.25 : 0.75};
}

// Scripted draws: every one at the mean, except the pair at `pairAt` (the
// index of the pair's first draw), which deviates by k.
eng::RandomGen Draws(size_t pairAt = SIZE_MAX, double k = 0.0) {
    std::vector<double> v(1200, kMean);
    if (pairAt != SIZE_MAX) {
        auto [u1, u2] = Deviation(k);
        v[pairAt] = u1;
        v[pairAt + 1] = u2;
    }
    return eng::RandomGen::Scripted(std::move(v));
}

std::optional<int> Attr(const WorkTermInfo& t, PeoAttr a) {
    for (const auto& d : t.peopleattrlist)
        if (d.v1 == a) return d.v2;
    return std::nullopt;
}

void ExpectSameTerms(const WorkTermInfo& a, const WorkTermInfo& b) {
    EXPECT_EQ(a.learnvalue, b.learnvalue);
    EXPECT_EQ(a.bossmyd, b.bossmyd);
    EXPECT_EQ(a.wages, b.wages);
    EXPECT_EQ(a.peopleattrlist, b.peopleattrlist);
    EXPECT_EQ(a.skilllist, b.skilllist);
    EXPECT_EQ(a.learnlist, b.learnlist);
    EXPECT_EQ(a.tianfulist, b.tianfulist);
}

}  // namespace

// Every normal draw at its mean: the terms are the anchors' straight line.
TEST(JobBuilders, MeanDrawsGiveTheAnchorLine) {
    const int none = -1;
    struct Case {
        int id, lvl;
        int learn, wage;
        std::vector<std::pair<PeoAttr, int>> attrs;
        int major;    // knowledge of the major, none: no major item
        int skill;    // skill level asked, none: no skill item
        int talent;   // talent level asked, none: no talent item
        size_t draws; // how many uniform draws the builders take
    };
    const std::vector<Case> cases = {
        {1, 0, 33200, 2500, {{PeoAttr_yz, 30}}, none, none, none, 4 + 8 * 1},
        {1, 10, 110800, 18300, {{PeoAttr_yz, 50}}, none, none, none, 4 + 8 * 11},
        {1, 30, 266100, 49900, {{PeoAttr_yz, 90}}, none, none, none, 4 + 8 * 31},
        // K0 of 0: no deviation, so the first knowledge draw takes nothing
        {9, 0, 0, 1500, {}, none, none, none, 2 + 12 * 1},
        {9, 3, 9980, 4550, {}, none, none, none, 2 + 12 * 4},
        {9, 5, 16600, 6550, {}, none, none, none, 2 + 12 * 6},
        {9, 30, 99800, 32000, {}, none, none, none, 2 + 12 * 31},
        {1020, 0, none, none, {}, 36000, none, none, 4 + 8 * 1 + 4},
        {1020, 7, none, none, {}, 136800, none, none, 4 + 8 * 8 + 4},
        {1020, 30, none, none, {}, 468000, none, none, 4 + 8 * 31 + 4},
        {10013, 30, none, 400000, {{PeoAttr_lx, 10}, {PeoAttr_ms, 10}, {PeoAttr_jk, 230}}, none, 87, 99,
         4 + 8 * 31},
        {10000, 0, none, none, {}, none, 11, none, 4 + 2 * 1},
        {10000, 14, none, none, {}, none, 42, none, 4 + 2 * 15},
        {10000, 15, none, none, {}, none, 44, 0, 4 + 2 * 16},
        {10000, 30, none, none, {}, none, 44, 99, 4 + 2 * 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.id << " at level " << c.lvl);
        eng::RandomGen rng = Draws();
        WorkTermInfo t = WorkManager::GetWorkTerminfo(c.id, c.lvl, rng);
        EXPECT_EQ(rng.ScriptedUsed(), c.draws);
        if (c.learn != none) {
            EXPECT_EQ(t.learnvalue, c.learn);
        }
        if (c.wage != none) {
            EXPECT_EQ(t.wages, c.wage);
        }
        EXPECT_EQ(t.bossmyd, 100);
        for (auto [a, v] : c.attrs) EXPECT_EQ(Attr(t, a), v) << "attribute " << a;
        if (c.major != none) {
            ASSERT_EQ(t.learnlist.size(), 1u);
            EXPECT_EQ(t.learnlist[0], Data_2(Learn_zy_jisuanji, c.major));
        } else {
            EXPECT_TRUE(t.learnlist.empty());
        }
        if (c.skill != none) {
            ASSERT_EQ(t.skilllist.size(), 1u);
            EXPECT_EQ(t.skilllist[0].v2, c.skill);
            EXPECT_LT(t.skilllist[0].v2, SkillManager::GetSkillMaxLvl(t.skilllist[0].v1));
        }
        if (c.talent != none) {
            ASSERT_EQ(t.tianfulist.size(), 1u);
            EXPECT_EQ(t.tianfulist[0].v2, c.talent);
        } else {
            EXPECT_TRUE(t.tianfulist.empty());
        }
        // the seeded builder and the wage-only reader take the same path
        eng::RandomGen again = Draws();
        EXPECT_EQ(WorkManager::GetWorkWages(c.id, c.lvl, again), t.wages);
    }
}

// Which draws feed which term: one pair off its mean moves only its own term.
TEST(JobBuilders, DrawOrderKnowledgeWageAttributesMajor) {
    struct Case {
        int id, lvl;
        size_t pairAt;
        int learn, wage, firstAttr, major, skill;
    };
    // job 1 at 0: knowledge 33,200, wage 2,500, yz 30; one deviation of +1:
    //   K0 pair (0): 0.101 x 332,698 -> 33,600; wage pair (4): 2,500 + 125;
    //   first attribute (6): 30 + 1.
    // job 1020 at 0: the major pair comes last (12): 0.3 + 0.003 -> 36,300.
    // job 10000 at 0: skill first (no draws), then knowledge (0), wage (4).
    const std::vector<Case> cases = {
        {1, 0, 0, 33600, 2500, 30, -1, -1},
        {1, 0, 4, 33200, 2620, 30, -1, -1},
        {1, 0, 6, 33200, 2500, 31, -1, -1},
        {1020, 0, 12, -1, -1, 20, 36300, -1},
        {10000, 0, 4, -1, 2620, -1, -1, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.id << ", pair at " << c.pairAt);
        eng::RandomGen base = Draws();
        WorkTermInfo mean = WorkManager::GetWorkTerminfo(c.id, c.lvl, base);
        eng::RandomGen rng = Draws(c.pairAt, 1.0);
        WorkTermInfo t = WorkManager::GetWorkTerminfo(c.id, c.lvl, rng);
        EXPECT_EQ(t.learnvalue, c.learn != -1 ? c.learn : mean.learnvalue);
        EXPECT_EQ(t.wages, c.wage != -1 ? c.wage : mean.wages);
        if (c.firstAttr != -1) {
            ASSERT_FALSE(t.peopleattrlist.empty());
            EXPECT_EQ(t.peopleattrlist[0].v2, c.firstAttr);
        }
        if (c.major != -1) {
            ASSERT_EQ(t.learnlist.size(), 1u);
            EXPECT_EQ(t.learnlist[0].v2, c.major);
        }
        if (c.skill != -1) {
            ASSERT_EQ(t.skilllist.size(), 1u);
            EXPECT_EQ(t.skilllist[0].v2, c.skill);
        }
    }
}

// Raw wages round down to tens up to 4,999, to fifties below 10,000, else to hundreds.
TEST(JobBuilders, WageRounding) {
    struct Case {
        int id;       // level 0: the wage is the first wage draw
        float w0;     // its W0
        double raw;   // the raw wage wanted
        int wage;
    };
    const std::vector<Case> cases = {
        {5, 5000, 4999.5, 4990},
        {5, 5000, 5049.5, 5000},
        {1024, 10000, 9999.5, 9950},
        {1024, 10000, 10049.5, 10000},
        {1024, 10000, 10150.5, 10100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "raw " << c.raw);
        const float d = 0.05f * c.w0;
        const double k = (c.raw - c.w0) / d;
        auto [u1, u2] = Deviation(k);
        float raw = CommonData::NormalRandFrom(static_cast<float>(u1), static_cast<float>(u2), c.w0, d);
        ASSERT_EQ(static_cast<int>(raw), static_cast<int>(c.raw));
        eng::RandomGen rng = Draws(4, k);  // after the four knowledge draws
        EXPECT_EQ(WorkManager::GetWorkTerminfo(c.id, 0, rng).wages, c.wage);
    }
}

TEST(JobBuilders, LinearInterpolationInSinglePrecision) {
    EXPECT_EQ(WorkManager::LinearInterpolation(0, 500, 0.1f, 0.5f, 250), 0.3f);
    EXPECT_EQ(WorkManager::LinearInterpolation(0, 500, 0.1f, 0.5f, 1000), 0.90000004f);
    EXPECT_EQ(WorkManager::LinearInterpolation(0, 500, 0.1f, 0.5f, -500), -0.3f);
}

// An attribute bound stays at 255 where the line would pass it.
TEST(JobBuilders, AttributeBoundsNeverPass255) {
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        WorkTermInfo t = WorkManager::GetWorkTerminfo(1024, 30, seed);
        for (const auto& d : t.peopleattrlist) EXPECT_LE(d.v2, 255) << "seed " << seed;
    }
    eng::RandomGen rng = Draws();
    EXPECT_EQ(Attr(WorkManager::GetWorkTerminfo(1024, 30, rng), PeoAttr_zs), 255);
}

// The same id, level and seed give the same terms after a save and a load,
// and a wage read in the middle of another seeded computation leaves its
// draws as they were.
TEST(JobBuilders, SameRecordSameTermsAroundSavesAndReads) {
    struct Case {
        int id, lvl, seed;
    };
    const std::vector<Case> cases = {
        {1, 0, 0}, {9, 1, 9999999}, {1020, 7, 1234567}, {1108, 30, -4321}, {10000, 15, 42}, {10013, 30, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.id << " at " << c.lvl << ", seed " << c.seed);
        WorkInfo w;
        w.WorkId = c.id;
        w.SetLvl(c.lvl);
        w.Seed = c.seed;
        w.EntryTime = 735001;
        const WorkTermInfo before = w.GetWorkTermInfo();
        const int64_t wage = w.GetWages();
        EXPECT_EQ(wage, before.wages);

        eng::XmlDoc doc;
        ASSERT_TRUE(eng::ParseXml(doc, w.Save()));
        WorkInfo r;
        r.Open(doc.first_child());
        ExpectSameTerms(r.GetWorkTermInfo(), before);
        EXPECT_EQ(r.GetWages(), wage);
        EXPECT_EQ(r.GetName(), w.GetName());

        // a seeded walk of the global generator, with and without a wage read inside
        eng::Random::InitState(555);
        std::vector<int> plain;
        for (int i = 0; i < 6; ++i) plain.push_back(eng::Random::Range(0, 1000000));
        eng::Random::InitState(555);
        std::vector<int> withRead;
        for (int i = 0; i < 6; ++i) {
            if (i == 3) {
                EXPECT_EQ(r.GetWages(), wage);
            }
            withRead.push_back(eng::Random::Range(0, 1000000));
        }
        EXPECT_EQ(withRead, plain);
        ExpectSameTerms(w.GetWorkTermInfo(), before);
    }
}

// The wage a record remembers follows every change of its job, level or
// seed, however the change was made, and a copy answers for its own job.
TEST(JobBuilders, ARememberedWageFollowsTheJobLevelAndSeed) {
    WorkInfo w;
    w.WorkId = 1003;
    w.SetLvl(5);
    w.Seed = 4242;
    struct Step {
        int id, lvl, seed;
    };
    for (Step s : {Step{1003, 5, 4242}, Step{1003, 6, 4242}, Step{1003, 6, 99}, Step{7, 6, 99}, Step{1003, 5, 4242},
                   Step{WorkType_null, 5, 4242}, Step{1003, 5, 4242}}) {
        w.WorkId = s.id;
        w.levelinfo.SetValue(s.lvl);
        w.Seed = s.seed;
        const int64_t fresh = s.id == WorkType_null ? 0 : WorkManager::GetWorkWages(s.id, s.lvl, s.seed);
        EXPECT_EQ(w.GetWages(), fresh) << s.id << " " << s.lvl << " " << s.seed;
        EXPECT_EQ(w.GetWages(), fresh);
    }
    WorkInfo other;
    other.CopyWork(w);
    other.UpLvl();
    EXPECT_EQ(other.GetWages(), WorkManager::GetWorkWages(1003, other.GetLvl(), 4242));
    EXPECT_EQ(w.GetWages(), WorkManager::GetWorkWages(1003, 5, 4242));
}

TEST(JobTables, NamesAndPlaceholderRow) {
    WorkInfo w;
    w.WorkId = 1020;
    w.SetLvl(7);
    EXPECT_EQ(w.GetName(), "游戏开发工程师 (Lv.7)");
    w.WorkId = 1;
    w.SetLvl(3);
    EXPECT_EQ(w.GetName(), "厨师 (Lv.3)");
    EXPECT_EQ(WorkManager::GetWorkTempInfo(1033).name, WorkManager::GetWorkTempInfo(1036).name);
    EXPECT_EQ(WorkManager::workTempInfo_normal_arr().size(), 11u);
    EXPECT_EQ(WorkManager::workTempInfo_zhuanye_arr().size(), 111u);
    EXPECT_EQ(WorkManager::workTempInfo_skill_arr().size(), 16u);
    for (int id : {1, 9, 1000, 1108, 10000, 10013}) {
        WorkInfo j;
        j.WorkId = id;
        EXPECT_EQ(j.GetCofMax(), 100) << id;
        EXPECT_EQ(WorkManager::GetWorkTempInfo(id).workid, id);
    }

    // An id of no table (a hand-made save): a marker row, no terms, no wage,
    // and one line in the log for it.
    eng::LogCapture log;
    eng::Log::SetQuiet(true);
    WorkInfo odd;
    odd.WorkId = 500;
    odd.SetLvl(4);
    odd.Seed = 77;
    EXPECT_EQ(odd.GetWorkTempInfo().workid, 9999);
    EXPECT_EQ(odd.GetWages(), 0);
    WorkTermInfo t = odd.GetWorkTermInfo();
    EXPECT_EQ(t.learnvalue, 0);
    EXPECT_TRUE(t.peopleattrlist.empty() && t.skilllist.empty() && t.learnlist.empty() && t.tianfulist.empty());
    EXPECT_FALSE(odd.GetName().empty());
    odd.GetName();
    int lines = 0;
    for (const auto& l : log.errors()) lines += l.find("500") != std::string::npos;
    EXPECT_EQ(lines, 1);
    eng::Log::SetQuiet(false);
}
