/*
 * Runs the yearly school settlement on chosen days in a fresh game world and checks what it leaves
 * behind: marks, graduation, queued events, knowledge and the stream split. The outcome depends on
 * the school, the day of enrolment and the day handed to DailySettlement, so each test sets these
 * first. Other people finish within that call, while the player's graduation is queued as an event
 * and finishes after its boxes and screens have been clicked through. Where the number of studies
 * matters, a scripted generator supplies the random draws and must end up empty; the odds of the
 * split are measured over many runs instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/ChildBiYeTipsEvent.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "school/ChengJiDanUI.h"
#include "school/KaoShiUI.h"
#include "school/SchoolInfo.h"
#include "support/ScriptedRandom.h"
#include "ui/PopBoxUI.h"

#include "SchoolScreensWorld.h"
#include "support/LaidOutScreen.h"

namespace {
using schooltest::kYearStart;

// The school rules' world, with the screens plugged in only where a test
// does it itself.
struct SchoolWorld : schooltest::SchoolWorld {
    // A child of the player, known as such to the relation cache.
    PeopleInfo* MakeChild(int age) {
        // The order matters: PrepareData has to run after both links are set, or the cache would
        // not yet count the child as the player's.
        PeopleInfo* c = Make(true, age);
        c->SetFather(player);
        player->AddChildren(c);
        gdm->PeopleM()->PrepareData(gdm->Day);
        return c;
    }
    // Settles the given day for one person and does not set the world's own Day, so a test can
    // step through days before or after it.
    void Step(PeopleInfo* p, int day) { p->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(day), p); }
    // Enrolled in a primary school whose six years end on this year's last day.
    void EnrolPrimary(PeopleInfo* p) {
        // Five years back makes the year that begins at kYearStart the sixth, and its last day is
        // kYearStart + 359.
        Enrol(p, 102, kYearStart - 5 * 360, 4242);
        // Starts the person one level below, so that the rise to XueLi_xiaoxue can be seen.
        p->XueLi = XueLi_youeryuan;
    }
};
}  // namespace

TEST(YearlySchoolStep, OtherPersonGraduatesWithScoresAndOneMoreLevel) {
    SchoolWorld w;
    PeopleInfo* npc = w.Make(true, 12);
    w.EnrolPrimary(npc);
    int64_t before = npc->GetLearnLevel();
    npc->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), npc);
    SchoolInfo* s = npc->GetSchoolInfo();
    EXPECT_TRUE(s->IsFinish);
    EXPECT_EQ(npc->XueLi, XueLi_xiaoxue);
    EXPECT_EQ(s->GetKaoSiTotalFenShu(), 300);
    EXPECT_GE(s->GetKaoSiFenShu(), 0);
    EXPECT_LE(s->GetKaoSiFenShu(), 300);
    // The last year still teaches: the settlement that graduates the person also adds that year's
    // knowledge.
    EXPECT_GT(npc->GetLearnLevel(), before);
    // A second step does nothing more.
    s->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), npc);
    EXPECT_EQ(npc->XueLi, XueLi_xiaoxue);
}

TEST(YearlySchoolStep, ThePlayerGraduatesThroughTheGraduationEvent) {
    SchoolWorld w;
    w.EnrolPrimary(w.player);
    GameEventManager* gem = w.gdm->GameEventM();
    w.player->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), w.player);
    // For the player the settlement only queues the event; the flag must stay false until the
    // report card's button is pressed.
    EXPECT_FALSE(w.player->GetSchoolInfo()->IsFinish);
    ASSERT_EQ(gem->GetGameEventListSize(), 1);
    EXPECT_EQ(gem->TopGameEvent()->EventType, event_biyeself);

    // The graduation: the opening box, then a box and a paper per subject
    // (handed in at once), then the report card, whose button finishes.
    testsupport::LaidOutScreen<KaoShiUI> exam{"kaoshi"};
    testsupport::LaidOutScreen<ChengJiDanUI> card{"chengjidan"};
    w.gm->RegisterScreen(ScreenId_KaoShiUI, &exam);
    w.gm->RegisterScreen(ScreenId_ChengJiDanUI, &card);
    PopBoxUI* box = w.gm->PopBoxUI();
    EXPECT_TRUE(gem->UpdateEvent(w.gdm->Day));
    ASSERT_TRUE(box->IsShowIng());
    box->BtnClickEvent(0);
    for (int i = 0; i < 3; ++i) {
        // Checked on each turn, since handing in one paper has to bring up the box for the next
        // subject.
        ASSERT_TRUE(box->IsShowIng());
        box->BtnClickEvent(0);
        ASSERT_TRUE(exam.IsShowIng());
        exam.CommitBoxClick(0);
    }
    EXPECT_FALSE(box->IsShowIng());
    ASSERT_TRUE(card.IsShowIng());
    EXPECT_FALSE(w.player->GetSchoolInfo()->IsFinish);
    card.BtnClickEvent();
    EXPECT_TRUE(w.player->GetSchoolInfo()->IsFinish);
    EXPECT_EQ(w.player->XueLi, XueLi_xiaoxue);
    EXPECT_EQ(w.player->GetSchoolInfo()->GetKaoSiTotalFenShu(), 300);
    // The finished event has left the queue, so another update finds nothing to run and the
    // graduation cannot repeat.
    EXPECT_FALSE(gem->UpdateEvent(w.gdm->Day));
    EXPECT_EQ(gem->GetGameEventListSize(), 0);
    // Both screens are declared after w and so are destroyed before it. Taking them out here keeps
    // the manager from holding pointers to dead screens while the world is torn down.
    w.gm->RegisterScreen(ScreenId_KaoShiUI, nullptr);
    w.gm->RegisterScreen(ScreenId_ChengJiDanUI, nullptr);
}

TEST(YearlySchoolStep, SeniorStreamSplitForOthersInTheFirstYear) {
    SchoolWorld w;
    PeopleInfo* npc = w.Make(false, 15);
    w.Enrol(npc, 303, kYearStart, 1);
    npc->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(w.gdm->Day), npc);
    int km = npc->GetSchoolInfo()->KeMuType;
    // The stream is drawn at random, so either is accepted; both leave six subjects.
    EXPECT_TRUE(km == KeMuType_like || km == KeMuType_wenke);
    std::vector<SchoolLearnInfo*> cur;
    npc->GetSchoolInfo()->GetCurLearnList(cur);
    EXPECT_EQ(cur.size(), 6u);
    EXPECT_FALSE(npc->GetSchoolInfo()->IsFinish);
}

TEST(YearlySchoolStep, AChildOfThePlayerLeavingPrimaryBringsAReportOfThreeScores) {
    SchoolWorld w;
    PeopleInfo* child = w.MakeChild(12);
    // Checks the set-up first, so that a missing report below is not caused by a child the
    // relation cache does not know.
    ASSERT_TRUE(w.gdm->PeopleM()->IsPlayerChild(child));
    w.EnrolPrimary(child);
    w.Step(child, w.gdm->Day);
    SchoolInfo* s = child->GetSchoolInfo();
    // Unlike the player, the child is finished by the settlement itself, and the queued event
    // brings the report.
    EXPECT_TRUE(s->IsFinish);
    EXPECT_EQ(child->XueLi, XueLi_xiaoxue);
    GameEventManager* gem = w.gdm->GameEventM();
    ASSERT_EQ(gem->GetGameEventListSize(), 1);
    auto* report = dynamic_cast<ChildBiYeTipsEvent*>(gem->TopGameEvent());
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->kaoshiresultlist_begin.size(), 3u);
    int sum = 0;
    for (size_t i = 0; i < 3; ++i) {
        const KaoShiResultInfo& r = report->kaoshiresultlist_begin[i];
        // The rows follow the subject ids in order, starting at Learn_chinese.
        EXPECT_EQ(r.type, Learn_chinese + static_cast<int>(i));
        EXPECT_EQ(r.totalfenshu, 100);
        EXPECT_GE(r.pingshifenshu, 0);
        EXPECT_LE(r.pingshifenshu, 100);
        sum += r.pingshifenshu;
    }
    // The report must show the very marks that make up the stored score, not a second set drawn
    // for display.
    EXPECT_EQ(sum, s->GetKaoSiFenShu());
    EXPECT_EQ(s->GetKaoSiTotalFenShu(), 300);
}

TEST(YearlySchoolStep, ANannyGivesHerTiersNumberOfExtraStudies) {
    struct Case {
        BaoMuType tier;
        int studies;
    } cases[] = {{BaoMuType_chuji, 8}, {BaoMuType_zhongji, 10}, {BaoMuType_gaoji, 11}, {BaoMuType_teji, 14}};
    for (const auto& c : cases) {
        SchoolWorld w;
        PeopleInfo* child = w.MakeChild(7);
        child->BaoMuType = c.tier;
        w.Enrol(child, 102, kYearStart, 0);  // first year: no graduation yet
        // Class study: the year's total, then one normal draw (two uniforms)
        // per subject; each extra study: the subject, then one normal draw.
        std::vector<double> draws = {6500};
        for (int i = 0; i < 3; ++i) draws.insert(draws.end(), {1.0, 0.5});
        // For 8 studies the script holds 1 + 3 x 2 + 8 x 3 = 31 numbers, for 14 it holds 49. A
        // first uniform of 1.0 makes the spread 0, so each normal draw lands on its mean.
        for (int i = 0; i < c.studies; ++i) draws.insert(draws.end(), {0, 1.0, 0.5});
        testsupport::ScriptedRandom scripted(draws);
        w.Step(child, w.gdm->Day);
        // Catches a wrong count both ways: too few studies leave numbers over, and one too many
        // finds the script empty and throws.
        EXPECT_EQ(scripted.Left(), 0u) << c.studies;
    }
    // A child with no subject taught now gets no extra study.
    SchoolWorld w;
    PeopleInfo* child = w.MakeChild(7);
    child->BaoMuType = BaoMuType_teji;
    // The school is set by hand instead of through Enrol, so the record has a school but no
    // subjects. Only the year's total is then drawn, which is the script's single number.
    child->GetSchoolInfo()->SchoolType = 102;
    child->GetSchoolInfo()->BeginDay = kYearStart;
    testsupport::ScriptedRandom scripted({6500});
    w.Step(child, w.gdm->Day);
    EXPECT_EQ(scripted.Left(), 0u);
}

TEST(YearlySchoolStep, AProgrammeBegunOnYearDayOneHasExactlyItsYearsOfClassStudy) {
    SchoolWorld w;
    PeopleInfo* npc = w.Make(false, 3);
    w.Enrol(npc, 3, kYearStart - 720, 77);  // kindergarten, three years
    std::vector<int64_t> knowledge = {npc->GetLearnLevel()};
    for (int year = 0; year < 4; ++year) {
        // The last day of each year: kYearStart - 361, - 1, + 359 and + 719. The third one ends
        // the programme, and the fourth lies past it.
        w.Step(npc, kYearStart - 720 + 359 + year * 360);
        knowledge.push_back(npc->GetLearnLevel());
        EXPECT_EQ(npc->GetSchoolInfo()->IsFinish, year >= 2) << year;
    }
    // knowledge[0] is the level before any step, so knowledge[year + 1] is the level after that
    // year.
    for (int year = 0; year < 3; ++year) EXPECT_GT(knowledge[year + 1], knowledge[year]) << year;
    EXPECT_EQ(knowledge[4], knowledge[3]);
    EXPECT_EQ(npc->XueLi, XueLi_youeryuan);
}

TEST(YearlySchoolStep, InTheFirstSeniorYearWomenGoToArtsMoreOftenThanMen) {
    SchoolWorld w;
    for (bool female : {true, false}) {
        PeopleInfo* npc = w.Make(female, 15);
        int arts = 0;
        const int n = 3000;
        for (int i = 0; i < n; ++i) {
            // The same person is used for every run, so the stream chosen in the run before has to
            // be undone for the split to happen again.
            npc->GetSchoolInfo()->KeMuType = KeMuType_all;
            w.Enrol(npc, 303, kYearStart, 0);
            w.Step(npc, w.gdm->Day);
            arts += npc->GetSchoolInfo()->KeMuType == KeMuType_wenke;
        }
        double share = static_cast<double>(arts) / n;
        // With 3000 runs the standard error is about 0.009, so 0.04 allows more than four of them.
        // The two ranges, 0.56 to 0.64 and 0.46 to 0.54, do not overlap, so passing both also
        // proves the order.
        EXPECT_NEAR(share, female ? 0.6 : 0.5, 0.04) << female;
    }
}
