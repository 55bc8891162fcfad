/*
 * Checks the daily task list from its creation through progress and claiming to the saved record.
 * TaskManager owns the TaskInfo entries and raises their progress by kind, while a static callback
 * on TaskInfo reports that a goal was reached. A task stops counting as open once it is both
 * finished and claimed. The record test writes a task, reads it into another object and compares
 * the two texts.
 */
#include <gtest/gtest.h>

#include "economy/TaskManager.h"
#include "economy/TaskUI.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "support/LaidOutScreen.h"

TEST(DailyTasks, FreshListHoldsSeventeenTasksInOrder) {
    TaskManager m;
    // The seed just makes the run repeatable; the checks below accept either goal, 1 or 2, for the
    // tasks after the first.
    eng::RandomGen rng(7);
    m.GeneralTaskList(rng);
    ASSERT_EQ(m.taskList.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(m.taskList[static_cast<size_t>(i)]->TaskId, i);
        int64_t target = m.taskList[static_cast<size_t>(i)]->GetMaxProcess();
        if (i == 0) {
            EXPECT_EQ(target, 10);
        }
        else EXPECT_TRUE(target == 1 || target == 2);
    }
}

TEST(DailyTasks, AddTaskCountAdvancesOnlyThatKindAndLightsTheMark) {
    TaskManager m;
    // The last argument is the goal: this task needs two counts, so the mark lights on the second
    // one. A third count still raises the progress, to 3.
    m.CreateTaskInfo(task_peiban, TaskReward_money, 30000, 2);
    m.CreateTaskInfo(task_geiqian, TaskReward_qs, 3, 1);
    int lit = 0;
    TaskInfo::onUpdateTaskYuanDian = [&](bool on) { lit += on ? 1 : 0; };
    m.AddTaskCount(task_peiban);
    EXPECT_EQ(m.taskList[0]->GetCurProcess(), 1);
    EXPECT_EQ(m.taskList[1]->GetCurProcess(), 0);
    EXPECT_EQ(lit, 0);
    m.AddTaskCount(task_peiban);
    EXPECT_EQ(lit, 1);
    m.AddTaskCount(task_peiban);
    EXPECT_EQ(m.taskList[0]->GetCurProcess(), 3);
    m.AddTaskCount(task_xiangqin);  // no task of that kind: nothing
    // The callback is shared by all tasks and captures the local counter by reference, so it has
    // to be cleared before the test returns.
    TaskInfo::onUpdateTaskYuanDian = nullptr;
}

TEST(DailyTasks, IsHaveCanDoTask) {
    TaskManager m;
    TaskInfo* a = m.CreateTaskInfo(task_diaoyu, TaskReward_money, 10000, 1);
    TaskInfo* b = m.CreateTaskInfo(task_guangjie, TaskReward_life, 100, 1);
    EXPECT_TRUE(m.IsHaveCanDoTask());  // both unfinished
    a->SetCurProcess(1);
    b->SetCurProcess(1);
    EXPECT_TRUE(m.IsHaveCanDoTask());  // finished, not claimed
    a->IsLingQu = true;
    // One finished task that is still unclaimed is enough to keep the answer true.
    EXPECT_TRUE(m.IsHaveCanDoTask());
    b->IsLingQu = true;
    EXPECT_FALSE(m.IsHaveCanDoTask());  // every task finished and claimed
    b->SetCurProcess(0);
    EXPECT_TRUE(m.IsHaveCanDoTask());   // claimed but below its goal again
}

TEST(DailyTasks, IsHaveCanDoTaskWithoutAGameIsFalse) {
    testsupport::LaidOutScreen<TaskUI> ui{"task"};
    EXPECT_FALSE(ui.IsHaveCanDoTask());
}

TEST(DailyTasks, TaskRecordText) {
    TaskInfo t;
    t.TaskId = task_kaoshimanfen;
    t.RewardType = TaskReward_money;
    t.SetRewardValue(30000);
    t.SetMaxProcess(2);
    // The current progress and the claimed flag are left out of the text while they are zero and
    // false.
    EXPECT_EQ(t.Save(), "<task id=\"8\" rewardtype=\"0\" rewardvalue=\"30000\" maxprocess=\"2\"  />");
    // Progress 3 lies above the goal of 2 and is saved as it is, not cut down to the goal.
    t.SetCurProcess(3);
    t.IsLingQu = true;
    EXPECT_EQ(t.Save(),
              "<task id=\"8\" rewardtype=\"0\" rewardvalue=\"30000\" maxprocess=\"2\" curprocess=\"3\" islingqu=\"1\"  />");
    EXPECT_EQ(t.GetRewardStr(), "「总资金:+¥30,000」");

    eng::XmlDoc doc;
    ASSERT_TRUE(eng::ParseXml(doc, t.Save()));
    TaskInfo r;
    r.Open(doc.first_child());
    EXPECT_EQ(r.Save(), t.Save());
}
