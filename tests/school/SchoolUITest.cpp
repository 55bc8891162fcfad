// The school screen without a window: the texts, the subject rows, extra
// study for the player and for a supervised child, and leaving it.
#include <gtest/gtest.h>

#include <string>

#include "SchoolScreensWorld.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "school/SchoolUI.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "support/LaidOutScreen.h"

using schooltest::SchoolScreensWorld;

namespace {
// The player's stamina starts at 300, so a test reads what a study cost as the drop from 300. The
// screen is built from its real layout and registered with the manager, but nothing is shown until
// a test calls Show.
struct Study : SchoolScreensWorld {
    testsupport::LaidOutScreen<SchoolUI> school{"school"};
    PopBoxUI* box = nullptr;
    explicit Study(int age = 8) : SchoolScreensWorld(age) {
        gm->RegisterScreen(ScreenId_SchoolUI, &school);
        box = gm->PopBoxUI();
        gdm->FamilyM()->SetTiLi(300);
    }
    // A destructor's body runs before the members are destroyed, so the manager goes while the
    // screen it was given a pointer to still exists. Without this line school would die first, as
    // gm belongs to the base.
    ~Study() { gm.reset(); }
    // The father link is set on both sides before PrepareData runs, so that the data prepared for
    // the day already covers the new child.
    PeopleInfo* Child(int age) {
        PeopleInfo* c = Make(true, age);
        c->SetFather(player);
        player->AddChildren(c);
        gdm->PeopleM()->PrepareData(gdm->Day);
        return c;
    }
    // Null when the screen has no row of that type; the test of the science split relies on this
    // to show that a subject is gone.
    SchoolLearnInfo* Row(int type) {
        for (auto* s : school.subjects)
            if (s->LearnType == type) return s;
        return nullptr;
    }
    int Tili() { return static_cast<int>(gdm->FamilyM()->GetTili()); }
    const std::string& Toast() { return gm->LogUI()->desText; }
};
}  // namespace

TEST(SchoolUI, ThePlayerStudiesChineseForFifteenStamina) {
    Study s;
    SchoolScreensWorld::Enrol(s.player, 102, s.gdm->Day - 360);
    s.school.Show();
    EXPECT_EQ(s.school.targetpeo, s.player);
    ASSERT_EQ(s.school.subjects.size(), 3u);
    SchoolLearnInfo* chinese = s.Row(Learn_chinese);
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->GetTiLi(), 15);
    const int64_t before = s.player->GetLearnLevel();
    const int64_t subject = chinese->GetLearnLevel();
    s.school.DateCellClick(chinese, 0);
    EXPECT_EQ(s.Tili(), 285);
    // The test fixes no amount. It measures the gain on the person's total, then expects the
    // subject's own level and the toast to give the same number.
    const int64_t a = s.player->GetLearnLevel() - before;
    EXPECT_GT(a, 0);
    EXPECT_EQ(chinese->GetLearnLevel() - subject, a);
    EXPECT_EQ(s.Toast(), eng::Format(LgManager::GetLgById(288), a));
    EXPECT_FALSE(s.box->IsShowIng());
}

TEST(SchoolUI, ASupervisedChildsStudyCountsATaskPerTapAndCostsThePlayersStamina) {
    Study s(30);
    PeopleInfo* child = s.Child(8);
    SchoolScreensWorld::Enrol(child, 102, s.gdm->Day - 360);
    s.school.Show(child);
    const int64_t tasks = s.TaskCount(task_duchuxuexi);
    for (int i = 1; i <= 2; ++i) {
        // Read anew for each tap, so the toast must name the gain of that tap and not the sum of
        // both.
        const int64_t before = child->GetLearnLevel();
        s.school.DateCellClick(s.Row(Learn_chinese), 0);
        EXPECT_EQ(s.Toast(), eng::Format(LgManager::GetLgById(289), child->GetName(), child->GetLearnLevel() - before));
        EXPECT_EQ(s.TaskCount(task_duchuxuexi), tasks + i);
    }
    // Two studies at 15 each: 300 - 30 = 270, taken from the player's family although the child
    // did the learning.
    EXPECT_EQ(s.Tili(), 270);
}

TEST(SchoolUI, KindergartenAnswersWithABox) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        // Each pass builds its own world, so the box and the stamina of the player's pass cannot
        // leak into the child's.
        Study s(player ? 4 : 30);
        PeopleInfo* who = player ? s.player : s.Child(4);
        SchoolScreensWorld::Enrol(who, 3, s.gdm->Day - 360);
        s.school.Show(player ? nullptr : who);
        ASSERT_FALSE(s.school.subjects.empty());
        SchoolLearnInfo* subject = s.school.subjects[0];
        const int64_t before = who->GetLearnLevel();
        s.school.DateCellClick(subject, 0);
        ASSERT_TRUE(s.box->IsShowIng());
        const int64_t a = who->GetLearnLevel() - before;
        // The two texts take different arguments: the child's one puts the person's name before
        // the subject and the gain.
        EXPECT_EQ(s.box->destext, player ? eng::Format(LgManager::GetLgById(49), subject->GetName(), a)
                                         : eng::Format(LgManager::GetLgById(182), who->GetName(), subject->GetName(), a));
        s.box->BtnClickEvent(0);
        EXPECT_FALSE(s.box->IsShowIng());
    }
}

TEST(SchoolUI, ShortStaminaStudiesNothing) {
    Study s;
    SchoolScreensWorld::Enrol(s.player, 102, s.gdm->Day - 360);
    // Too little for the maths row. The tap must neither teach nor take the 10 that is there.
    s.gdm->FamilyM()->SetTiLi(10);
    s.school.Show();
    const int64_t before = s.player->GetLearnLevel();
    s.school.DateCellClick(s.Row(Learn_math), 0);
    EXPECT_EQ(s.player->GetLearnLevel(), before);
    EXPECT_EQ(s.Tili(), 10);
    // A refusal must not be reported as a finished study that happened to gain 0.
    EXPECT_NE(s.Toast(), eng::Format(LgManager::GetLgById(288), 0));
    s.school.DateCellClick(nullptr, 0);  // an empty row
    EXPECT_EQ(s.player->GetLearnLevel(), before);
}

TEST(SchoolUI, SixRowsAfterTheScienceSplitAndOneAtUniversity) {
    {
        Study s(16);
        SchoolScreensWorld::Enrol(s.player, 305, s.gdm->Day - 360);
        // The split comes before Show, so the rows are built from the subjects that remain after
        // it.
        s.player->GetSchoolInfo()->FenKe(KeMuType_like);
        s.school.Show();
        ASSERT_EQ(s.school.subjects.size(), 6u);
        EXPECT_EQ(s.Row(Learn_lishi), nullptr);
        EXPECT_NE(s.Row(Learn_wuli), nullptr);
    }
    {
        Study s(19);
        // The last argument names the subject studied, which must come back as the type of the
        // single row.
        SchoolScreensWorld::Enrol(s.player, 405, s.gdm->Day - 360, 5, Learn_zy_kaoguxue);
        s.school.Show();
        ASSERT_EQ(s.school.subjects.size(), 1u);
        EXPECT_EQ(s.school.subjects[0]->LearnType, Learn_zy_kaoguxue);
        EXPECT_GE(s.school.subjects[0]->GetTiLi(), 25);
        EXPECT_LE(s.school.subjects[0]->GetTiLi(), 35);
    }
}

TEST(SchoolUI, LeavingRunsTheCallbackAfterTheScreenHid) {
    Study s(30);
    PeopleInfo* child = s.Child(8);
    SchoolScreensWorld::Enrol(child, 102, s.gdm->Day - 360);
    s.school.Show(child);
    bool hiddenFirst = false;
    int calls = 0;
    s.school.onCloseEvent = [&](int t) {
        EXPECT_EQ(t, 0);
        // Read inside the callback, because after BackClick returns the screen is hidden in either
        // order and the test could no longer tell which came first.
        hiddenFirst = !s.school.IsShowIng();
        ++calls;
    };
    s.school.BackClick();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(s.school.targetpeo, nullptr);
    // Shown again without a person: the player's school, and no callback.
    SchoolScreensWorld::Enrol(s.player, 305, s.gdm->Day);
    s.school.Show();
    EXPECT_EQ(s.school.targetpeo, s.player);
    EXPECT_FALSE(s.school.onCloseEvent);
}
