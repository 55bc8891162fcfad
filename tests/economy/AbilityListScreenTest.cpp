// The knowledge list on the whole game: the empty list, the studied rows in
// the order first studied, and the job screen's study action feeding the
// first required major only when it was studied.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "economy/AbilityListUI.h"
#include "economy/WorkInfo.h"
#include "economy/WorkUI.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "support/ScriptedRandom.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {
// Puts a subject straight into the person's school record, past any lesson or draw. The record is
// handed over to the school info, so the caller keeps no pointer to it.
void Study(PeopleInfo* p, int type, int level) {
    auto l = std::make_unique<SchoolLearnInfo>();
    l->LearnType = type;
    l->SetLearnLevel(level);
    p->GetSchoolInfo()->AddLearnInfo(std::move(l));
}
}  // namespace

TEST(AbilityListScreen, EmptyThenOneRowPerStudiedSubjectInOrder) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* ui = env.Root().GetScreen<AbilityListUI>(ScreenId_AbilityListUI);
    auto* work = env.Root().GetScreen<WorkUI>(ScreenId_WorkUI);
    ASSERT_TRUE(ui && work);
    PeopleInfo* me = env.Player();
    ASSERT_TRUE(me->GetSchoolInfo());
    std::vector<SchoolLearnInfo*> had;
    me->GetSchoolInfo()->GetAllLearnList(had);
    ASSERT_TRUE(had.empty());
    work->Show();
    work->AbilityClick();
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_TRUE(ui->nodatetext->node()->ActiveSelf());
    EXPECT_TRUE(ui->dateScroList->__tempDataInfoList.empty());
    EXPECT_EQ(ui->learntext->GetText(), "知识水平: " + std::to_string(me->GetLearnLevel()));
    env.T().Frames(1);
    env.T().Screenshot("abilitylist_empty");

    // Subject 36 goes in before subject 2, so a list sorted by ascending id would put the wrong
    // row first.
    Study(me, 36, 1200);
    Study(me, 2, 80);
    // The records were added behind the screen's back, so it has to be told to rebuild its rows.
    ui->UpdateInfo();
    EXPECT_FALSE(ui->nodatetext->node()->ActiveSelf());
    ASSERT_EQ(ui->dateScroList->__tempDataInfoList.size(), 2u);
    auto* first = static_cast<Abilityinfo*>(ui->dateScroList->__tempDataInfoList[0]);
    EXPECT_EQ(first->text1, "《" + SchoolManager::GetSchoolActivityName(36) + "》");
    EXPECT_EQ(first->text2, "专业水平: 1200");
    env.T().Frames(1);
    env.T().Screenshot("abilitylist");
    // Back only hides the list: the job screen stays under it.
    ui->BackClick();
    EXPECT_FALSE(ui->IsShowIng());
    EXPECT_TRUE(work->IsShowIng());
}

TEST(AbilityListScreen, StudyingRaisesTheFirstRequiredMajorOnlyWhenStudied) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* work = env.Root().GetScreen<WorkUI>(ScreenId_WorkUI);
    PeopleInfo* me = env.Player();
    env.Data()->FamilyM()->SetTiLi(300);
    WorkInfo* job = me->GetWorkInfo();
    job->WorkId = 1020;
    job->SetLvl(0);
    job->Seed = 1234567;
    WorkTermInfo terms = job->GetWorkTermInfo();
    ASSERT_FALSE(terms.learnlist.empty());
    // The first entry of the job's required majors; v1 is the subject id that the study action
    // should raise. It is read from the same job that the click below works on.
    int major = terms.learnlist[0].v1;
    work->Show();
    work->FuncNodeClick(1);

    int64_t k = me->GetLearnLevel();
    {
        // Without a record of the major the action makes one draw, 150, which goes to the general
        // knowledge level. It must not create a record for the major either. The scope ends the
        // script before the next part starts its own.
        testsupport::ScriptedRandom draws({150});
        work->MyWorkEventClick(MyWorkEvent_learn);
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(me->GetLearnLevel(), k + 150);
    EXPECT_EQ(me->GetSchoolInfo()->GetLearnInfo(major), nullptr);
    EXPECT_NE(env.Box()->popBoxInfo.des.find("(知识水平 +150)"), std::string::npos) << env.Box()->popBoxInfo.des;
    env.Box()->Hide();

    Study(me, major, 1000);
    {
        // Now that the major is studied, a second draw follows and scales the first: 150 * 0.75 =
        // 112.5, of which 112 is added to the 1000. A missing or extra draw would show in Left().
        testsupport::ScriptedRandom draws({150, 0.75});
        work->MyWorkEventClick(MyWorkEvent_learn);
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(me->GetSchoolInfo()->GetLearnInfo(major)->GetLearnLevel(), 1000 + 112);
}
