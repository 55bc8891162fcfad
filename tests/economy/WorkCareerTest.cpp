// Careers of the persons who are not the player: the yearly share of the
// wage, retirement, the graduate leaving an ordinary job, hiring levels,
// keeping a better job, and the notices to the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LgManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "events/TipsEvent.h"
#include "people/PeopleWorld.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "support/ScriptedRandom.h"

namespace {

// The latest notice in the queue, "" when none.
std::string LastTips(GameEventManager* gem) {
    for (auto it = gem->gameEventList.rbegin(); it != gem->gameEventList.rend(); ++it)
        if (auto* t = dynamic_cast<TipsEvent*>(it->get())) return t->tipsstr;
    return "";
}

int Tips(GameEventManager* gem) {
    int n = 0;
    for (const auto& e : gem->gameEventList) n += dynamic_cast<TipsEvent*>(e.get()) != nullptr;
    return n;
}

// A seed whose job `id` pays exactly `wage` at level 0.
int SeedPaying(int id, int wage) {
    for (int seed = 0; seed < 100000; ++seed)
        if (WorkManager::GetWorkWages(id, 0, seed) == wage) return seed;
    ADD_FAILURE() << "no seed of job " << id << " pays " << wage;
    return 0;
}

void Give(PeopleInfo* p, int id, int lvl, int seed) {
    WorkInfo* w = p->GetWorkInfo();
    w->WorkId = id;
    w->SetLvl(lvl);
    w->Seed = seed;
}

// A player with a father, a mother and a wife, and a brother.
struct Family {
    PeopleWorld w;
    PeopleInfo *me, *dad, *mum, *wife, *bro;
    Family() {
        me = w.Make(false, 30);
        dad = w.Make(false, 58);
        mum = w.Make(true, 55);
        wife = w.Make(true, 29);
        bro = w.Make(false, 33);
        PeopleWorld::Parent(me, dad, mum);
        PeopleWorld::Parent(bro, dad, mum);
        PeopleWorld::Marry(me, wife);
        w.SetPlayer(me);
        w.Prepare();
        PeopleWorld::QuietDays();
    }
};

}  // namespace

// Day 359: 12 times the wage times a share drawn from 0.3..0.5 (women) or 0.6..0.7 (men).
TEST(WorkCareer, YearlyShareOfTheWage) {
    Family f;
    const int seed = SeedPaying(6, 8000);
    struct Case {
        bool female;
        float share;
        int64_t gain;
    };
    const std::vector<Case> cases = {
        {false, 0.6f, 57600}, {false, 0.7f, 67200}, {true, 0.3f, 28800}, {true, 0.5f, 48000},
    };
    const TimeInfo day359 = CommonData::GetTimeInfo(2022 * 360 - 1);
    for (const Case& c : cases) {
        PeopleInfo* p = f.w.Make(c.female, 35);
        Give(p, 6, 0, seed);
        ASSERT_EQ(p->GetWages(), 8000);
        p->SetInitDeposit(1000);
        testsupport::ScriptedRandom draws({static_cast<double>(c.share)});
        p->Check_Work(day359);
        EXPECT_EQ(p->Deposit(), 1000 + c.gain) << c.share;
        EXPECT_EQ(draws.Left(), 0u);
    }
    // the drawn share over many years stays within the man's bounds
    PeopleInfo* man = f.w.Make(false, 35);
    Give(man, 6, 0, seed);
    for (int i = 0; i < 200; ++i) {
        man->SetInitDeposit(0);
        man->Check_Work(day359);
        EXPECT_GE(man->Deposit(), 57600);
        EXPECT_LE(man->Deposit(), 67200);
    }
    PeopleInfo* jobless = f.w.Make(false, 35);
    jobless->SetInitDeposit(0);
    jobless->Check_Work(day359);
    EXPECT_EQ(jobless->Deposit(), 0);
}

// On the year's work day a woman of 50 or a man of 60 with a job retires;
// the player's father, mother or wife is told with event text 206.
TEST(WorkCareer, RetirementOnTheWorkDay) {
    struct Case {
        const char* who;
        bool female;
        int age;
        bool workday;
        bool retires;
        const char* title;  // "" : no notice
    };
    const std::vector<Case> cases = {
        {"mum", true, 50, true, true, "妈妈"},   {"dad", false, 60, true, true, "爸爸"},
        {"wife", true, 50, true, true, "妻子"},  {"bro", false, 60, true, true, ""},
        {"mum", true, 50, false, false, ""},     {"mum", true, 49, true, false, ""},
        {"dad", false, 59, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.who << " at " << c.age);
        Family f;
        PeopleInfo* p = std::string(c.who) == "mum" ? f.mum
                        : std::string(c.who) == "dad" ? f.dad
                        : std::string(c.who) == "wife" ? f.wife
                                                        : f.bro;
        p->dateofBirth = f.w.gdm->Day - c.age * 360;
        Give(p, 1, 4, 321);
        const std::string job = p->GetWorkInfo()->GetName();
        const std::string wage = CommonData::MoneySplit(p->GetWages());
        TimeInfo today = f.w.Today();
        PeopleManager::workyearday = c.workday ? today.yearday : today.yearday + 5;
        const int before = Tips(f.w.gem);
        p->Check_Work(today);
        EXPECT_EQ(p->GetWorkInfo()->WorkId == 0, c.retires);
        if (*c.title) {
            ASSERT_EQ(Tips(f.w.gem), before + 1);
            EXPECT_EQ(LastTips(f.w.gem),
                      eng::Format(LgManager::GetEventLgById(206), c.title, p->GetName(), job, wage));
        } else if (c.retires) {
            EXPECT_EQ(Tips(f.w.gem), before);
        }
    }
}

// A graduate holding an ordinary job leaves it with 90 % at a career step and
// looks for nothing in that step; a job at level 30 takes no step at all.
TEST(WorkCareer, GraduateLeavesAnOrdinaryJob) {
    Family f;
    WorkManager* wm = f.w.gdm->WorkM();
    const TimeInfo today = f.w.Today();
    struct Case {
        int xueli, id, lvl;
        std::vector<double> draws;
        bool quits;
    };
    const std::vector<Case> cases = {
        {XueLi_benke, 9, 0, {89}, true},
        {XueLi_benke, 9, 0, {0}, true},
        {XueLi_benke, 9, 0, {90}, false},
        {XueLi_boshi, 1, 5, {99}, false},
        {XueLi_benke, 9, 30, {}, false},  // the top level stops even the quitting
    };
    for (const Case& c : cases) {
        PeopleInfo* p = f.w.Make(false, 26);
        p->XueLi = static_cast<XueLiType>(c.xueli);
        Give(p, c.id, c.lvl, 8);
        {
            testsupport::ScriptedRandom draws(c.draws);
            wm->CheckWork(p, today);
            EXPECT_EQ(draws.Left(), 0u);
        }
        EXPECT_EQ(p->GetWorkInfo()->WorkId == 0, c.quits) << c.draws.size();
        if (!c.quits) {
            EXPECT_EQ(p->GetWorkInfo()->WorkId, c.id);
            EXPECT_EQ(p->GetWorkInfo()->GetLvl(), c.lvl);
        }
    }
    // seeded: about nine in ten
    eng::Random::InitState(2024);
    int quits = 0;
    const int trials = 2000;
    for (int i = 0; i < trials; ++i) {
        PeopleInfo* p = f.w.Make(false, 26);
        p->XueLi = XueLi_shuoshi;
        Give(p, 7, 0, i);
        wm->CheckWork(p, today);
        quits += p->GetWorkInfo()->WorkId == 0;
    }
    EXPECT_GT(quits, 1740);
    EXPECT_LT(quits, 1860);
}

// A search hires at level 10 at most, and only for a higher wage.
TEST(WorkCareer, HiringLevelsAndBetterPaidJobs) {
    Family f;
    WorkManager* wm = f.w.gdm->WorkM();
    const TimeInfo today = f.w.Today();
    std::vector<int> ordinary;
    WorkManager::GetWorkTypeByLearnType(Learn_null, ordinary);
    ASSERT_EQ(ordinary.size(), 9u);

    eng::Random::InitState(99);
    std::vector<int> levels(11, 0);
    for (int i = 0; i < 300; ++i) {
        PeopleInfo* p = f.w.Make(false, 30);
        for (int a = 0; a < PeoAttr_count; ++a) p->SetPeoAttr(static_cast<PeoAttr>(a), 255);
        p->SetLearnLevel(100000000);
        WorkInfo* found = wm->FindWork(p, ordinary, today);
        ASSERT_NE(found, nullptr);
        WorkInfo* job = p->GetWorkInfo();
        ASSERT_LE(job->GetLvl(), 10);
        levels[static_cast<size_t>(job->GetLvl())]++;
        EXPECT_EQ(job->EntryTime, today.totalDay);
        EXPECT_EQ(job->GetCOF(), 0);
        EXPECT_EQ(job->Save(), [&] {
            WorkInfo copy;
            copy.CopyWork(*found);
            copy.EntryTime = today.totalDay;
            return copy.Save();
        }());
    }
    EXPECT_GT(levels[10], 100);  // the first level looked at is taken half of the time

    struct Case {
        int id, lvl;
        bool keeps;
    };
    const std::vector<Case> cases = {{10013, 29, true}, {6, 20, true}, {9, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.id << " at " << c.lvl);
        PeopleInfo* p = f.w.Make(false, 30);
        for (int a = 0; a < PeoAttr_count; ++a) p->SetPeoAttr(static_cast<PeoAttr>(a), 255);
        p->SetLearnLevel(100000000);
        Give(p, c.id, c.lvl, 77);
        const std::string before = p->GetWorkInfo()->Save();
        const int64_t wage = p->GetWages();
        WorkInfo* found = wm->FindWork(p, ordinary, today);
        EXPECT_EQ(found == nullptr, c.keeps);
        if (c.keeps) {
            EXPECT_EQ(p->GetWorkInfo()->Save(), before);
        } else {
            EXPECT_GT(p->GetWages(), wage);
        }
    }
    // nothing to search, nothing found
    PeopleInfo* p = f.w.Make(false, 30);
    EXPECT_EQ(wm->FindWork(p, {}, today), nullptr);
    EXPECT_EQ(p->GetWorkInfo()->WorkId, 0);
}

// Job notices go to the player about the father, the mother and the spouse
// only, while the player lives and new events are let in.
TEST(WorkCareer, NoticesToThePlayer) {
    enum Kind { first, change, promotion };
    struct Case {
        const char* who;
        Kind kind;
        bool playerDead, stopped;
        int text;  // event text, 0: no notice
    };
    const std::vector<Case> cases = {
        {"dad", first, false, false, 184},   {"mum", change, false, false, 185},
        {"wife", promotion, false, false, 186}, {"dad", promotion, false, false, 186},
        {"bro", first, false, false, 0},     {"bro", promotion, false, false, 0},
        {"dad", change, true, false, 0},     {"mum", first, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.who << " kind " << c.kind);
        Family f;
        const std::string who = c.who;
        PeopleInfo* p = who == "mum" ? f.mum : who == "dad" ? f.dad : who == "wife" ? f.wife : f.bro;
        const char* title = who == "mum" ? "妈妈" : who == "dad" ? "爸爸" : "妻子";
        if (c.playerDead) f.me->SetDead(f.w.gdm->Day);
        f.w.gem->IsStopAddEvent = c.stopped;
        WorkInfo offer;
        offer.WorkId = 1;
        offer.SetLvl(2);
        offer.Seed = 5;
        if (c.kind != first) Give(p, 9, 3, 17);
        const std::string oldName = p->GetWorkInfo()->GetName();
        const std::string oldWage = CommonData::MoneySplit(p->GetWages());
        const int before = Tips(f.w.gem);
        const TimeInfo today = f.w.Today();
        std::string expect;
        if (c.kind == promotion) {
            p->GetWorkInfo()->UpLvl();
            WorkManager::RecordWork(p, p->GetWorkInfo(), nullptr, today);
            if (c.text)
                expect = eng::Format(LgManager::GetEventLgById(186), title, p->GetName(),
                                     CommonData::MoneySplit(p->GetWages()));
        } else {
            WorkManager::RecordWork(p, p->GetWorkInfo(), &offer, today);
            if (c.text == 184)
                expect = eng::Format(LgManager::GetEventLgById(184), title, p->GetName(), offer.GetName(),
                                     CommonData::MoneySplit(offer.GetWages()));
            if (c.text == 185)
                expect = eng::Format(LgManager::GetEventLgById(185), title, p->GetName(), offer.GetName(),
                                     CommonData::MoneySplit(offer.GetWages()), oldName, oldWage);
        }
        if (c.text) {
            ASSERT_EQ(Tips(f.w.gem), before + 1);
            EXPECT_EQ(LastTips(f.w.gem), expect);
            auto* tips = dynamic_cast<TipsEvent*>(f.w.gem->gameEventList.back().get());
            ASSERT_NE(tips, nullptr);
            EXPECT_EQ(tips->BeginDay, today.totalDay);
        } else {
            EXPECT_EQ(Tips(f.w.gem), before);
        }
    }
}

// A promotion at a career step: the terms of the current level met without
// the favour; the father's notice shows the new level's wage.
TEST(WorkCareer, PromotionStep) {
    Family f;
    WorkManager* wm = f.w.gdm->WorkM();
    for (int a = 0; a < PeoAttr_count; ++a) f.dad->SetPeoAttr(static_cast<PeoAttr>(a), 255);
    f.dad->SetLearnLevel(100000000);
    Give(f.dad, 1, 3, 40);
    f.dad->GetWorkInfo()->AddCOF(-500);  // the favour is not asked at a career step
    {
        testsupport::ScriptedRandom draws({96});
        wm->CheckWork(f.dad, f.w.Today());
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(f.dad->GetWorkInfo()->GetLvl(), 4);
    EXPECT_EQ(f.dad->GetWorkInfo()->GetCOF(), 0);
    EXPECT_NE(LastTips(f.w.gem).find(CommonData::MoneySplit(f.dad->GetWages())), std::string::npos);
    EXPECT_NE(LastTips(f.w.gem).find("爸爸 " + f.dad->GetName()), std::string::npos);
    // terms not met: the step does nothing
    Give(f.mum, 1, 3, 40);
    for (int a = 0; a < PeoAttr_count; ++a) f.mum->SetPeoAttr(static_cast<PeoAttr>(a), 0);
    {
        testsupport::ScriptedRandom draws({0});
        wm->CheckWork(f.mum, f.w.Today());
    }
    EXPECT_EQ(f.mum->GetWorkInfo()->GetLvl(), 3);
    EXPECT_EQ(f.mum->GetWorkInfo()->WorkId, 1);
}

// A graduate looks among the jobs of the last subject studied; with nothing
// there (a school subject, or no hire) an ordinary job with 30 %, and one
// without a degree always looks at the ordinary jobs.
TEST(WorkCareer, SearchSuitedToSchooling) {
    Family f;
    WorkManager* wm = f.w.gdm->WorkM();
    const TimeInfo today = f.w.Today();
    auto capable = [&](XueLiType xueli, std::vector<int> subjects) {
        PeopleInfo* p = f.w.Make(false, 28);
        for (int a = 0; a < PeoAttr_count; ++a) p->SetPeoAttr(static_cast<PeoAttr>(a), 255);
        p->SetLearnLevel(100000000);
        p->XueLi = xueli;
        for (int s : subjects) {
            auto info = std::make_unique<SchoolLearnInfo>();
            info->LearnType = s;
            info->SetLearnLevel(100000000);
            p->GetSchoolInfo()->AddLearnInfo(std::move(info));
        }
        return p;
    };
    struct Case {
        XueLiType xueli;
        std::vector<int> subjects;  // in the order studied
        int lo, hi;                 // the jobs that may be found
        int minHired, maxHired;     // of 400 searches
    };
    const std::vector<Case> cases = {
        {XueLi_benke, {Learn_zy_kuaiji, Learn_zy_jisuanji}, 1020, 1024, 400, 400},
        {XueLi_boshi, {Learn_zy_jisuanji, Learn_zy_lishixue}, 1085, 1086, 400, 400},
        {XueLi_benke, {Learn_zy_jisuanji, Learn_chinese}, 1, 9, 80, 160},  // 30 %
        {XueLi_benke, {}, 1, 9, 80, 160},
        {XueLi_gaozhong, {}, 1, 9, 400, 400},
    };
    eng::Random::InitState(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "xueli " << c.xueli << ", subjects " << c.subjects.size());
        int hired = 0;
        for (int i = 0; i < 400; ++i) {
            PeopleInfo* p = capable(c.xueli, c.subjects);
            WorkInfo* found = wm->FindWork_Npc(p, today);
            const int id = p->GetWorkInfo()->WorkId;
            EXPECT_EQ(found != nullptr, id != 0);
            if (!id) continue;
            ++hired;
            EXPECT_GE(id, c.lo);
            EXPECT_LE(id, c.hi);
        }
        EXPECT_GE(hired, c.minHired);
        EXPECT_LE(hired, c.maxHired);
    }
}
