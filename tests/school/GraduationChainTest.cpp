// The player's graduation: announcements, one paper per subject, the report
// card, and what happens when a paper is handed in twice or left by back.
#include <gtest/gtest.h>

#include "SchoolScreensWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "engine/Format.h"
#include "events/GameEventManager.h"
#include "events/SelfFinishSchoolEvent.h"
#include "ui/PopBoxUI.h"

using schooltest::SchoolScreensWorld;

namespace {
struct Chain : SchoolScreensWorld {
    GameEventManager* gem = nullptr;
    PopBoxUI* box = nullptr;
    explicit Chain(int schoolid = 102, int years = 6, int age = 12) : SchoolScreensWorld(age) {
        gem = gdm->GameEventM();
        box = gm->PopBoxUI();
        Enrol(player, schoolid, schooltest::kYearStart - (years - 1) * 360);
        player->XueLi = static_cast<XueLiType>(schoolid / 100);
        player->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(gdm->Day), player);
    }
    SelfFinishSchoolEvent* Event() { return dynamic_cast<SelfFinishSchoolEvent*>(gem->TopGameEvent()); }
    // The opening box and its button: the first subject's announcement.
    void Begin() {
        ASSERT_TRUE(gem->UpdateEvent(gdm->Day));
        ASSERT_TRUE(box->IsShowIng());
        EXPECT_EQ(box->destext, eng::Format(LgManager::GetLgById(63), player->GetSchoolInfo()->GetName()));
        box->BtnClickEvent(0);
    }
    // The announcement of a subject, then its paper.
    void Sit(const std::string& subject) {
        ASSERT_TRUE(box->IsShowIng());
        EXPECT_EQ(box->destext, eng::Format(LgManager::GetLgById(77), subject));
        box->BtnClickEvent(0);
        EXPECT_FALSE(box->IsShowIng());
        ASSERT_TRUE(exam.IsShowIng());
    }
    // Hands the paper in through its confirmation box.
    void HandIn() {
        exam.CommitClick();
        ASSERT_TRUE(box->IsShowIng());
        box->BtnClickEvent(0);
    }
};
}  // namespace

TEST(GraduationChain, ThreeSubjectsThreePapersOneCardThenTheSchoolIsFinished) {
    Chain c;
    c.Begin();
    for (const char* subject : {"语文", "数学", "英语"}) {
        SCOPED_TRACE(subject);
        c.Sit(subject);
        EXPECT_EQ(c.exam.titleStr, eng::Format(LgManager::GetLgById(81), c.player->GetSchoolInfo()->GetName(), 2030));
        EXPECT_EQ(c.exam.subtitleStr, subject);
        EXPECT_EQ(c.exam.datelist.size(), 1u);
        EXPECT_FALSE(c.card.IsShowIng());
        c.HandIn();
    }
    EXPECT_FALSE(c.box->IsShowIng());
    ASSERT_TRUE(c.card.IsShowIng());
    EXPECT_TRUE(c.card.rows[2].shown);
    EXPECT_FALSE(c.card.rows[3].shown);
    EXPECT_FALSE(c.player->GetSchoolInfo()->IsFinish);
    // The day runner waits, and a step meanwhile shows nothing.
    EXPECT_TRUE(c.gem->UpdateEvent(c.gdm->Day + 1));
    c.card.BtnClickEvent();
    EXPECT_FALSE(c.card.IsShowIng());
    EXPECT_TRUE(c.player->GetSchoolInfo()->IsFinish);
    EXPECT_EQ(c.player->XueLi, XueLi_xiaoxue);
    EXPECT_EQ(c.player->GetSchoolInfo()->GetKaoSiTotalFenShu(), 300);
    EXPECT_FALSE(c.gem->UpdateEvent(c.gdm->Day + 2));
    EXPECT_EQ(c.gem->GetGameEventListSize(), 0);
}

TEST(GraduationChain, APaperHandedInAgainFromTheExamButtonOnlyHides) {
    Chain c(1, 3, 6);
    c.Begin();
    c.Sit("日常");
    EXPECT_EQ(c.exam.titleStr, LgManager::GetLgById(80));
    EXPECT_EQ(c.exam.subtitleStr, "");
    c.HandIn();
    ASSERT_TRUE(c.card.IsShowIng());
    const int score = c.player->GetSchoolInfo()->GetKaoSiFenShu();
    const size_t logLines = c.gdm->RecordM()->recordStrList.size();
    const int64_t fame = c.gdm->FamilyM()->GetShengWang();
    EXPECT_FALSE(c.exam.onfinishKaoshi);
    // The main screen's exam button brings the last paper back; a second
    // hand-in tells nobody.
    c.exam.Show();
    c.exam.ShowAnswer();
    c.HandIn();
    EXPECT_FALSE(c.box->IsShowIng());
    EXPECT_FALSE(c.exam.IsShowIng());
    EXPECT_EQ(c.player->GetSchoolInfo()->GetKaoSiFenShu(), score);
    EXPECT_EQ(c.gdm->RecordM()->recordStrList.size(), logLines);
    EXPECT_EQ(c.gdm->FamilyM()->GetShengWang(), fame);
    EXPECT_EQ(c.Event()->kaoshiresultlist_finish.size(), 1u);
    c.card.BtnClickEvent();
    EXPECT_TRUE(c.player->GetSchoolInfo()->IsFinish);
    EXPECT_EQ(c.player->XueLi, XueLi_youeryuan);
}

TEST(GraduationChain, APaperLeftByBackKeepsTheChainWaitingUntilItsPaperIsHandedIn) {
    Chain c;
    c.Begin();
    c.Sit("语文");
    ASSERT_TRUE(c.exam.onfinishKaoshi);
    SelfFinishSchoolEvent* ev = c.Event();
    c.exam.BackClick();
    EXPECT_FALSE(c.exam.IsShowIng());
    EXPECT_EQ(c.exam.datelist.size(), 1u);  // kept as it was
    EXPECT_TRUE(c.exam.onfinishKaoshi);     // back releases nothing
    // Each later day the chain takes one step that shows nothing and holds
    // the pass; a second pass of the same day goes on, so the days still run.
    for (int d = 1; d <= 3; ++d) {
        EXPECT_TRUE(c.gem->UpdateEvent(c.gdm->Day + d)) << d;
        EXPECT_FALSE(c.box->IsShowIng());
        EXPECT_FALSE(c.gem->UpdateEvent(c.gdm->Day + d)) << d;
    }
    ASSERT_EQ(c.Event(), ev);
    EXPECT_FALSE(ev->IsDone);
    EXPECT_FALSE(c.player->GetSchoolInfo()->IsFinish);
    // Handing the kept paper in takes the chain up where it was left.
    c.exam.Show();
    c.HandIn();
    c.Sit("数学");
    c.HandIn();
    c.Sit("英语");
    c.HandIn();
    ASSERT_TRUE(c.card.IsShowIng());
    c.card.BtnClickEvent();
    EXPECT_TRUE(c.player->GetSchoolInfo()->IsFinish);
    EXPECT_FALSE(c.gem->UpdateEvent(c.gdm->Day + 4));
    EXPECT_EQ(c.gem->GetGameEventListSize(), 0);
}

TEST(GraduationChain, ALeftChainEndsQuietlyOnceNextYearsGraduationOpensItsPaper) {
    Chain c;
    c.Begin();
    c.Sit("语文");
    c.exam.BackClick();
    SelfFinishSchoolEvent* old = c.Event();
    EXPECT_TRUE(c.gem->UpdateEvent(c.gdm->Day + 1));
    // Next year's school step queues a new graduation.
    c.gdm->Day += 360;
    c.player->GetSchoolInfo()->DailySettlement(CommonData::GetTimeInfo(c.gdm->Day), c.player);
    ASSERT_EQ(c.gem->GetGameEventListSize(), 2);
    // The old chain, a year behind here, catches up one silent step per
    // pass; then the new one shows its box.
    int passes = 0;
    while (!c.box->IsShowIng() && passes < 400) {
        EXPECT_TRUE(c.gem->UpdateEvent(c.gdm->Day));
        ++passes;
    }
    EXPECT_EQ(passes, 360);
    ASSERT_TRUE(c.box->IsShowIng());
    EXPECT_EQ(c.box->destext, eng::Format(LgManager::GetLgById(63), c.player->GetSchoolInfo()->GetName()));
    c.box->BtnClickEvent(0);
    c.Sit("语文");
    EXPECT_FALSE(old->IsDone);
    c.HandIn();  // the new chain's paper: the next announcement
    c.box->BtnClickEvent(0);
    c.exam.BackClick();
    // The old chain can no longer go on: its next step ends it, showing nothing.
    EXPECT_TRUE(c.gem->UpdateEvent(c.gdm->Day + 1));  // the new chain waits
    EXPECT_EQ(c.gem->GetGameEventListSize(), 1);
    EXPECT_EQ(c.Event()->EventType, event_biyeself);
    EXPECT_NE(c.Event(), old);
    EXPECT_FALSE(c.player->GetSchoolInfo()->IsFinish);
}

TEST(GraduationChain, PaperTitlesFollowTheSchoolLevelAndTheEventYear) {
    struct Case {
        int school, lvl;
        std::string title;
    } cases[] = {
        {1, 1, LgManager::GetLgById(80)},
        {300, 4, eng::Format(LgManager::GetLgById(83), 2030)},
        {400, 5, eng::Format(LgManager::GetLgById(84), 2030)},
        {600, 7, eng::Format(LgManager::GetLgById(86), 2030)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        SchoolScreensWorld w(20);
        w.Enrol(w.player, k.school, schooltest::kYearStart);
        SelfFinishSchoolEvent ev(schooltest::kYearStart + 10, w.player);
        ev.targetSchool = w.player->GetSchoolInfo();
        EXPECT_EQ(ev.KaoShiTitle(), k.title);
    }
}
