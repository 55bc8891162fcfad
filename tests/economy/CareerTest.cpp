/*
 * Tests how people get jobs, how they stay in them and how a job's terms are put into words, on a
 * real game manager. A small world fixes the day and the random seed and makes adults whose
 * attributes all have one given value. CheckWork then works on such a person, and the tests read
 * the outcome from the person's own WorkInfo: high values lead to a job, zeros do not, and a
 * worker at level 30 stays put.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

namespace {
struct CareerWorld {
    std::unique_ptr<GameManager> gm;
    GameDataManager* gdm = nullptr;
    CareerWorld() {
        eng::Log::SetQuiet(true);
        gm = std::make_unique<GameManager>();
        gdm = GameManager::GameDataManager();
        // With years of 360 days this is 2029 * 360 + 1 = 730441, the first day of a year.
        gdm->Day = 2030 * 360 - 359;
        eng::Random::InitState(5);
    }
    ~CareerWorld() {
        // The manager is destroyed while the log is still quiet, so what it logs on the way out
        // stays silent too.
        gm.reset();
        eng::Log::SetQuiet(false);
    }
    // Sets an age of 30 years and a death 50 years ahead, so that neither youth nor a near end
    // decides the outcome and the attributes do.
    PeopleInfo* Adult(int attr) {
        PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
        p->dateofBirth = gdm->Day - 30 * 360;
        p->DateOfYuJiDead = gdm->Day + 50 * 360;
        for (int i = 0; i < PeoAttr_count; ++i) p->SetPeoAttr(static_cast<PeoAttr>(i), attr);
        return p;
    }
};
}  // namespace

TEST(Careers, AQualifiedAdultFindsAnOrdinaryJobAtLevelTenOrBelow) {
    CareerWorld w;
    PeopleInfo* p = w.Adult(200);
    TimeInfo now = CommonData::GetTimeInfo(w.gdm->Day);
    w.gdm->WorkM()->CheckWork(p, now);
    WorkInfo* job = p->GetWorkInfo();
    ASSERT_NE(job->WorkId, 0);
    EXPECT_LE(job->WorkId, 9);
    EXPECT_LE(job->GetLvl(), 10);
    EXPECT_EQ(job->EntryTime, w.gdm->Day);
    EXPECT_EQ(job->GetCOF(), 0);
    EXPECT_TRUE(WorkManager::IsFuHe(*job, p, false));
    EXPECT_EQ(p->GetWages(), job->GetWages());
    EXPECT_GT(p->GetWages(), 0);
}

TEST(Careers, NobodyIsHiredWithoutMeetingTheTerms) {
    CareerWorld w;
    PeopleInfo* p = w.Adult(0);
    w.gdm->WorkM()->CheckWork(p, CommonData::GetTimeInfo(w.gdm->Day));
    EXPECT_EQ(p->GetWorkInfo()->WorkId, 0);
}

TEST(Careers, TopLevelTakesNoStep) {
    CareerWorld w;
    PeopleInfo* p = w.Adult(255);
    WorkInfo* job = p->GetWorkInfo();
    job->WorkId = 9;
    job->SetLvl(30);
    job->Seed = 3;
    // Repeated twenty times, so that a step which comes up on some calls only would still be
    // caught.
    for (int i = 0; i < 20; ++i) w.gdm->WorkM()->CheckWork(p, CommonData::GetTimeInfo(w.gdm->Day));
    EXPECT_EQ(job->WorkId, 9);
    EXPECT_EQ(job->GetLvl(), 30);
}

TEST(Careers, TermsTextMarksUnmetItems) {
    CareerWorld w;
    PeopleInfo* p = w.Adult(0);
    WorkInfo job;
    job.WorkId = 10013;
    job.Seed = 11;
    job.SetLvl(20);
    std::string text = "前缀";
    EXPECT_FALSE(WorkManager::GetWorkTermStr(job, p, true, text));
    // The terms are appended to the caller's string, so the text already in it stays in front. The
    // false result tells that at least one term is unmet.
    EXPECT_EQ(text.rfind("前缀「<color=red>领导好感度100+</color>」", 0), 0u);
    EXPECT_NE(text.find("-」"), std::string::npos);  // the two upper bounds of the mercenary
    EXPECT_NE(text.find("天赋"), std::string::npos);
    EXPECT_EQ(WorkManager::GetWorkTimeStr(job).rfind("8:00~19:00(", 0), 0u);
}
