// The achievement and task screens on the whole game: rows, claims through
// the row buttons, the stamina bar, the task dot, and a picture of each.
#include <gtest/gtest.h>

#include <string>

#include "economy/ChengJiuInfo.h"
#include "core/ScreenRegistry.h"
#include "economy/ChengJiuManager.h"
#include "economy/ChengJiuUI.h"
#include "economy/TaskManager.h"
#include "economy/TaskUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "people/PeopleInfo.h"
#include "ui/FlyUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {

// The shown row of a record, or null.
ScroViewCell* RowOf(ScroViewList* list, const std::function<bool(CellDataInfo*)>& is) {
    // A cell can exist without being in use, so both its state and its record are checked before
    // the test function sees it. A record with no cell on screen gives null, which callers must
    // check.
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData && is(c->CellData)) return c;
    return nullptr;
}

// The part is a path below the row, such as processbar/barvalue. The row, the part and its text
// component must all exist.
std::string TextOf(ScroViewCell* row, const char* part) { return row->Part(part)->Get<eng::Text>()->GetText(); }

bool Shown(ScroViewCell* row, const char* part) { return row->Part(part)->ActiveSelf(); }

// The task button's red dot (the button itself shows from the first birthday).
bool DotOn(ShellTestEnv& env, const std::string& path) {
    // A path that finds no node counts as off, so it is the checks for a lit dot that prove the
    // path right.
    eng::Node* n = env.T().Find(path);
    return n && n->ActiveSelf();
}

}  // namespace

TEST(GoalScreens, AchievementRowsClaimOnceAndHideTheStaminaBar) {
    ShellTestEnv env;
    // The main screen has to be reached first: the player, the managers and the screens used below
    // are taken from the running game.
    ASSERT_TRUE(env.ToMainScreen());
    ChengJiuManager& goals = *env.Data()->chengjiuM;
    auto* ui = env.Root().GetScreen<ChengJiuUI>(ScreenId_ChengJiuUI);
    auto* fly = env.Root().GetScreen<FlyUI>(ScreenId_FlyUI);
    ASSERT_TRUE(ui && fly);

    // A new player has finished nothing yet (the birth counted one start).
    env.Func()->ChengJiuClick();  // the tile itself shows from the first birthday
    EXPECT_TRUE(ui->IsShowIng());
    // The achievement screen hides the stamina bar while it is open; the back button at the end
    // has to bring it back.
    EXPECT_FALSE(fly->IsShowIng());
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 0/52");

    // 支持tavilo claimable (past its target), 名正言顺 claimed, the rest unfinished.
    for (int i = 0; i < 120; ++i) goals.AddCurProcess(chengjiu_playads);
    for (int i = 0; i < 10; ++i) goals.AddCurProcess(ChengJiu_gaiming);
    // Marked directly instead of through its button, so the row is already drawn as claimed at the
    // next update.
    goals.SetHadLingQu(ChengJiu_gaiming);
    for (int i = 0; i < 4; ++i) goals.AddCurProcess(ChengJiu_tavilodaxue_benke);
    // The counts changed behind the open screen, so it is told to redraw. The heading then says 2:
    // one claimable and one already claimed, since both count as finished.
    ui->UpdateInfo();
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 2/52");
    // The list hands out plain cell records. Every record in this list is an achievement, so the
    // cast holds, and comparing types finds the row whichever object carries it.
    auto typeIs = [](ChengJiuType t) {
        return [t](CellDataInfo* d) { return static_cast<ChengJiuInfo*>(d)->ChengJiutype == t; };
    };
    ScroViewCell* ads = RowOf(ui->dateScroList, typeIs(chengjiu_playads));
    ScroViewCell* renamed = RowOf(ui->dateScroList, typeIs(ChengJiu_gaiming));
    ScroViewCell* uni = RowOf(ui->dateScroList, typeIs(ChengJiu_tavilodaxue_benke));
    ASSERT_TRUE(ads && renamed && uni);
    EXPECT_EQ(TextOf(ads, "name"), "支持tavilo");
    EXPECT_EQ(TextOf(ads, "des"), "看100个广告支持tavilo");
    EXPECT_EQ(TextOf(ads, "reward"), "奖励: 总资金:+¥10,000,000");
    EXPECT_EQ(TextOf(ads, "processbar/barvalue"), "120/100");
    // The text shows the true count, 120/100, but the bar stops at full.
    EXPECT_FLOAT_EQ(ads->Part("processbar")->Get<eng::Slider>()->Value(), 1.0f);
    EXPECT_TRUE(Shown(ads, "lingqu"));
    EXPECT_FALSE(Shown(ads, "haslingqu"));
    EXPECT_FALSE(Shown(renamed, "lingqu"));
    EXPECT_TRUE(Shown(renamed, "haslingqu"));
    // An unfinished row shows neither the button nor the claimed mark, which makes the third of
    // the three row states.
    EXPECT_FALSE(Shown(uni, "lingqu"));
    EXPECT_FALSE(Shown(uni, "haslingqu"));
    EXPECT_EQ(TextOf(uni, "processbar/barvalue"), "4/10");
    EXPECT_FLOAT_EQ(uni->Part("processbar")->Get<eng::Slider>()->Value(), 0.4f);
    env.T().Frames(1);
    env.T().Screenshot("chengjiu");

    // The claim pays, shows the mark and leaves the count as it was.
    int64_t before = env.Player()->Deposit();
    ASSERT_TRUE(ads->Part("lingqu")->Get<eng::Button>()->Click());
    EXPECT_EQ(env.Player()->Deposit(), before + 10000000);
    EXPECT_EQ(env.Toast()->desText, "总资金:+¥10,000,000");
    EXPECT_TRUE(goals.IsHadLingQu(chengjiu_playads));
    // The claim redraws the list, so the row is looked up again: a cell may hold another record
    // afterwards.
    ads = RowOf(ui->dateScroList, typeIs(chengjiu_playads));
    EXPECT_TRUE(Shown(ads, "haslingqu"));
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 2/52");
    // No second claim.
    ui->DateCellClick(ads->CellData, 1);
    EXPECT_EQ(env.Player()->Deposit(), before + 10000000);
    EXPECT_EQ(goals.lingqulist, (std::vector<int32_t>{ChengJiu_gaiming, chengjiu_playads}));

    ASSERT_TRUE(env.T().Click("saferect/chengjiuui/backbtn"));
    EXPECT_FALSE(ui->IsShowIng());
    EXPECT_TRUE(fly->IsShowIng());
}

TEST(GoalScreens, ADeadPlayersClaimOnlyToasts) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ChengJiuManager& goals = *env.Data()->chengjiuM;
    // Twelve counts pass the target of ten, so nothing but the player's death can refuse this
    // claim.
    for (int i = 0; i < 12; ++i) goals.AddCurProcess(ChengJiu_jicheng);
    env.Player()->SetDead(env.Data()->Day);
    auto* ui = env.Root().GetScreen<ChengJiuUI>(ScreenId_ChengJiuUI);
    ui->Show();
    // A record made here will do, because the handler works from the record it is given and does
    // not need a row on screen.
    ChengJiuInfo info(ChengJiu_jicheng);
    int64_t before = env.Player()->Deposit();
    ui->DateCellClick(&info, 1);
    EXPECT_EQ(env.Toast()->desText, "你已out！");
    EXPECT_EQ(env.Player()->Deposit(), before);
    EXPECT_FALSE(goals.IsHadLingQu(ChengJiu_jicheng));
}

TEST(GoalScreens, TaskRowsClaimAndTheDotFollowsTheTasks) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    TaskManager& tasks = *env.Data()->chengjiuM->TaskM();
    auto* ui = env.Root().GetScreen<TaskUI>(ScreenId_TaskUI);
    ASSERT_TRUE(ui);
    // Replaces the drawn list with three known tasks. The ad task gets no counts, so one task
    // stays open throughout.
    tasks.Reset();
    tasks.CreateTaskInfo(task_playads, TaskReward_qs, 3, 10);
    TaskInfo* company = tasks.CreateTaskInfo(task_peiban, TaskReward_money, 30000, 2);
    TaskInfo* gift = tasks.CreateTaskInfo(task_geiqian, TaskReward_life, 200, 1);
    const std::string dot = "saferect/funcui/funcgrid/tasknode/yuandian";

    // Reaching a target lights the dot; opening the screen puts it out.
    env.Func()->UpdateTaskYuanDian(false);
    // The first of two counts must leave the dot off. The second reaches the target and lights it,
    // and the third only takes the count past it.
    tasks.AddTaskCount(task_peiban);
    EXPECT_FALSE(DotOn(env, dot));
    tasks.AddTaskCount(task_peiban);
    tasks.AddTaskCount(task_peiban);
    EXPECT_TRUE(DotOn(env, dot));
    tasks.AddTaskCount(task_geiqian);
    // A claimed task still counts as finished, so the heading reads 2/3: this one and the company
    // task, without the ad task.
    gift->IsLingQu = true;
    env.Func()->TaskClick();
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_FALSE(DotOn(env, dot));
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 2/3");

    // Tasks are matched by address, because the rows show the manager's own task objects. That is
    // also why the claim through the row is visible on company afterwards.
    auto is = [](TaskInfo* t) { return [t](CellDataInfo* d) { return d == t; }; };
    ScroViewCell* row = RowOf(ui->dateScroList, is(company));
    ASSERT_TRUE(row);
    EXPECT_EQ(TextOf(row, "name"), "爱心互助");
    EXPECT_EQ(TextOf(row, "des"), "陪伴他人2次");
    EXPECT_EQ(TextOf(row, "reward"), "奖励: 「总资金:+¥30,000」");
    EXPECT_EQ(TextOf(row, "processbar/barvalue"), "3/2");
    EXPECT_TRUE(Shown(row, "lingqu"));
    env.T().Frames(1);
    env.T().Screenshot("task");

    int64_t before = env.Player()->Deposit();
    eng::LogCapture log;
    ASSERT_TRUE(row->Part("lingqu")->Get<eng::Button>()->Click());
    EXPECT_EQ(env.Player()->Deposit(), before + 30000);
    EXPECT_EQ(env.Toast()->desText, "「总资金:+¥30,000」");
    EXPECT_TRUE(log.Contains("领取任务奖励:爱心互助"));
    EXPECT_TRUE(company->IsLingQu);
    // Looked up again after the claim, because the list has been redrawn.
    EXPECT_TRUE(Shown(RowOf(ui->dateScroList, is(company)), "haslingqu"));

    // The ad task is still open: the main screen's next show lights the dot.
    ASSERT_TRUE(env.T().Click("saferect/taskui/backbtn"));
    EXPECT_FALSE(ui->IsShowIng());
    // An unfinished task is enough for this to be true: both finished tasks are claimed by now,
    // and the ad task stands at 0/10.
    EXPECT_TRUE(ui->IsHaveCanDoTask());
    env.Func()->Show();
    EXPECT_TRUE(DotOn(env, dot));
    // Every task finished and claimed: off at the next show.
    for (auto& t : tasks.taskList) {
        // Target and claimed mark are set directly, which moves no dot by itself. The next Show
        // works out its state again.
        t->SetCurProcess(t->GetMaxProcess());
        t->IsLingQu = true;
    }
    env.Func()->Show();
    EXPECT_FALSE(ui->IsHaveCanDoTask());
    EXPECT_FALSE(DotOn(env, dot));
}
