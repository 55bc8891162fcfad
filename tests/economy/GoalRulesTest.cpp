// Achievements and daily tasks: the achievement file byte for byte, what its
// reader refuses, guarded claims, the task list's draws and the day key.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/CommonData.h"
#include "core/FileTail.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameManagerTestEnv.h"
#include "core/NetWorkTime.h"
#include "economy/ChengJiuInfo.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/Random.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedRandom.h"

namespace {

// A body the reader checks past its tail: the tail is made valid for it.
std::string WithValidTail(const std::string& body) { return body + FileTail::For(body); }

// The opening tag as written when no day key is set: a set key adds a todaydate attribute before
// the closing bracket. The element stays open here, because the tail supplies the closing tag.
const char* kHeader = "<tavilo 官方QQ群=\"123456789\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" >\n";

// A game with a player, for the claims.
struct ClaimEnv {
    // Declared before gm, so the test environment is up before the game manager is built and
    // outlives it.
    CoreTestEnv core;
    GameManager gm;
    ClaimEnv() {
        // The seed is fixed before the player is rolled, so the roll starts from a known clock
        // seed. The destructor clears it again, or the fixed seed would reach tests that run
        // later.
        CommonData::FixClockSeedForTests(7);
        gm.RandomPlayerInfo();
    }
    ~ClaimEnv() { CommonData::ClearFixedClockSeed(); }
    // Looks the player up on each call, so it returns null once a test has cleared SelfInfo. Tests
    // that need the person longer keep the pointer in self.
    PeopleInfo* Player() { return gm.GameDataManager()->familyM->SelfInfo; }
    ChengJiuManager& Goals() { return *gm.GameDataManager()->chengjiuM; }
};

}  // namespace

// Builds one state by hand and compares the saved file with a literal text, so a changed attribute
// order, space or line break fails. Claims are listed in the order they were made (29, then 9) and
// counters in the order they were first counted (9, 1, 29), not by number.
TEST(GoalFile, GoldenFileForAFixedState) {
    CoreTestEnv env;
    ChengJiuManager m;
    m.UpdateTodayInfo(1218);
    m.SetHadLingQu(ChengJiu_xiantian_full_all);
    m.SetHadLingQu(ChengJiu_jicheng);
    for (int i = 0; i < 12; ++i) m.AddCurProcess(ChengJiu_jicheng);
    for (int i = 0; i < 40; ++i) m.AddCurProcess(chengjiu_playads);
    m.AddCurProcess(ChengJiu_xiantian_full_all);
    // Empties the task list first, so the two tasks created next are the only ones in the file.
    m.taskM->Reset();
    m.taskM->CreateTaskInfo(task_yueyu, TaskReward_money, 30000, 2);
    // Same kind, reward and target as the task before it, but finished and claimed. The pair shows
    // that curprocess and islingqu are written only when they differ from zero and false: the
    // first task's line has neither.
    TaskInfo* done = m.taskM->CreateTaskInfo(task_yueyu, TaskReward_money, 30000, 2);
    done->SetCurProcess(2);
    done->IsLingQu = true;

    const std::string body =
        "<tavilo 官方QQ群=\"123456789\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" todaydate=\"1218\" >\n"
        "<lingqulist>29,9</lingqulist>\n"
        "<processlist>\n<p id=\"9\" v=\"12\" />\n<p id=\"1\" v=\"40\" />\n<p id=\"29\" v=\"1\" />\n</processlist>\n"
        "\n"
        "<taskmanager><tasklist>\n"
        "<task id=\"3\" rewardtype=\"0\" rewardvalue=\"30000\" maxprocess=\"2\"  />\n"
        "<task id=\"3\" rewardtype=\"0\" rewardvalue=\"30000\" maxprocess=\"2\" curprocess=\"2\" islingqu=\"1\"  />\n"
        "</tasklist></taskmanager> \n";
    // The digest covers the body alone, up to and including its last line break. The blank line,
    // the tail and the closing tag lie outside it.
    const std::string expected = body + "\n<tail  time=\"" + eng::Md5Hex(body) + "\"/>\n</tavilo>";
    m.Save();
    ASSERT_TRUE(m.LastSaveOk());
    std::string text;
    ASSERT_TRUE(eng::Files::ReadText("/vestrama_achieve.xml", text));
    EXPECT_EQ(text, expected);

    // A second manager reads the file and builds its text again. An equal text means that claims,
    // counters, tasks and day key all survive the round trip in their order.
    ChengJiuManager r;
    ASSERT_EQ(r.Open(), 0);
    EXPECT_EQ(r.BuildFileText(), expected);
}

// With no claims and no counters, both of their lists are left out entirely, while the task block
// is written even when it holds nothing.
TEST(GoalFile, EmptyStateHeaderAndTaskBlock) {
    CoreTestEnv env;
    ChengJiuManager m;
    const std::string body = std::string(kHeader) + "\n<taskmanager><tasklist>\n</tasklist></taskmanager> \n";
    EXPECT_EQ(m.BuildFileText(), WithValidTail(body));
}

// Everything here carries a valid tail, so only the content is at fault.
TEST(GoalFile, TheReaderRefusesWhatTheWriterNeverWrites) {
    CoreTestEnv env;
    // A correct task block for the cases whose fault lies elsewhere, so that they cannot be
    // refused for lacking one.
    const std::string tasks = "\n<taskmanager><tasklist>\n<task id=\"3\" rewardtype=\"0\" rewardvalue=\"30000\" maxprocess=\"2\"  />\n</tasklist></taskmanager> \n";
    // The body is the text before the tail. The result is what OpenText returns for it: 0 for a
    // file that is taken, -2 for one that is refused.
    struct Case {
        const char* what;
        std::string body;
        int result;
    } cases[] = {
        {"a valid file", std::string(kHeader) + "<lingqulist>9</lingqulist>\n<processlist>\n<p id=\"9\" v=\"3\" />\n</processlist>\n" + tasks, 0},
        {"a counter twice", std::string(kHeader) + "<processlist>\n<p id=\"9\" v=\"3\" />\n<p id=\"9\" v=\"4\" />\n</processlist>\n" + tasks, -2},
        {"a claim twice", std::string(kHeader) + "<lingqulist>9,9</lingqulist>\n" + tasks, -2},
        {"a claim not a number", std::string(kHeader) + "<lingqulist>9,x</lingqulist>\n" + tasks, -2},
        {"a counter not a number", std::string(kHeader) + "<processlist>\n<p id=\"9\" v=\"lots\" />\n</processlist>\n" + tasks, -2},
        {"a task kind past the table", std::string(kHeader) + "\n<taskmanager><tasklist>\n<task id=\"17\" rewardtype=\"0\" />\n</tasklist></taskmanager> \n", -2},
        {"a negative task kind", std::string(kHeader) + "\n<taskmanager><tasklist>\n<task id=\"-1\" rewardtype=\"0\" />\n</tasklist></taskmanager> \n", -2},
        {"a reward kind past the table", std::string(kHeader) + "\n<taskmanager><tasklist>\n<task id=\"3\" rewardtype=\"9\" />\n</tasklist></taskmanager> \n", -2},
        {"a task amount not a number", std::string(kHeader) + "\n<taskmanager><tasklist>\n<task id=\"3\" rewardvalue=\"1e5\" />\n</tasklist></taskmanager> \n", -2},
        {"something else in the task list", std::string(kHeader) + "\n<taskmanager><tasklist>\n<job id=\"3\" />\n</tasklist></taskmanager> \n", -2},
        {"a date key not a number", "<tavilo todaydate=\"12x\" >\n" + tasks, -2},
        {"missing task attributes keep their defaults", std::string(kHeader) + "\n<taskmanager><tasklist>\n<task id=\"5\" />\n</tasklist></taskmanager> \n", 0},
        {"not XML", std::string("<tavilo <<<"), -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChengJiuManager m;
        // One count made before the read. It must still be 1 after a refusal, which shows that the
        // manager's own state is neither cleared nor replaced.
        m.AddCurProcess(ChengJiu_gaiming);
        eng::LogCapture log;
        EXPECT_EQ(m.OpenText(WithValidTail(c.body)), c.result);
        // For accepted files only the return value is checked here; the golden file test covers
        // what is read from one.
        if (c.result != 0) {
            EXPECT_TRUE(log.Contains("成就被修改过"));
            // Nothing of the refused file was taken.
            EXPECT_EQ(m.GetCurProcess(ChengJiu_gaiming), 1);
            // This is counter 9, which the duplicate case gives as 3 before its second row is
            // reached. A zero here shows that values read ahead of the fault are not kept either.
            EXPECT_EQ(m.GetCurProcess(ChengJiu_jicheng), 0);
            EXPECT_TRUE(m.lingqulist.empty());
        }
    }
}

// An unknown attribute is milder than an unknown element in the task list: the element makes the
// whole file fail, the attribute only leaves a log line.
TEST(GoalFile, AnUnknownTaskAttributeIsLoggedAndSkipped) {
    CoreTestEnv env;
    ChengJiuManager m;
    eng::LogCapture log;
    const std::string body = std::string(kHeader) +
                             "\n<taskmanager><tasklist>\n<task id=\"5\" colour=\"red\" maxprocess=\"2\"  />\n</tasklist></taskmanager> \n";
    ASSERT_EQ(m.OpenText(WithValidTail(body)), 0);
    EXPECT_TRUE(log.Contains("TaskInfo not readdata:colour"));
    ASSERT_EQ(m.taskM->taskList.size(), 1u);
    EXPECT_EQ(m.taskM->taskList[0]->TaskId, task_workuplvl);
    // The unknown attribute stands before maxprocess in the text, so a target of 2 shows that
    // reading goes on after it.
    EXPECT_EQ(m.taskM->taskList[0]->GetMaxProcess(), 2);
}

TEST(GoalClaims, AFinishedAchievementPaysOnceToTheLivingPlayer) {
    ClaimEnv env;
    PeopleInfo* self = env.Player();
    ASSERT_NE(self, nullptr);
    // Twelve counts against a target of ten: the count runs past the target, and the claim is
    // still allowed.
    for (int i = 0; i < 12; ++i) env.Goals().AddCurProcess(ChengJiu_jicheng);
    // The record is given only its type. It finds the counts and the claimed mark in the running
    // game's manager, so a fresh record sees what was counted through Goals().
    ChengJiuInfo info(ChengJiu_jicheng);
    int64_t cur = 0, max = 0;
    info.GetCurValue(cur, max);
    EXPECT_EQ(cur, 12);
    EXPECT_EQ(max, 10);
    EXPECT_EQ(info.GetRewardStr(), "总资金:+¥600,000");
    int64_t before = self->Deposit();
    EXPECT_TRUE(info.LingQuReward());
    EXPECT_EQ(self->Deposit(), before + 600000);
    // Payment and mark belong together: the claim adds the type to the manager's list, and that
    // list is what IsHadLingQu reflects.
    EXPECT_EQ(env.Goals().lingqulist, (std::vector<int32_t>{ChengJiu_jicheng}));
    EXPECT_TRUE(info.IsHadLingQu());
}

TEST(GoalClaims, NothingIsPaidOrMarkedWithoutALivingPlayer) {
    ClaimEnv env;
    PeopleInfo* self = env.Player();
    ASSERT_NE(self, nullptr);
    for (int i = 0; i < 10; ++i) env.Goals().AddCurProcess(ChengJiu_jicheng);
    // The target is 1, so the single count below finishes the task. Both the task and the
    // achievement are then claimable, and only the player's death can refuse them.
    TaskInfo* task = env.Goals().TaskM()->CreateTaskInfo(task_peiban, TaskReward_money, 30000, 1);
    task->AddCurProcess();
    self->SetDead(env.gm.GameDataManager()->Day);
    int64_t before = self->Deposit();
    ChengJiuInfo info(ChengJiu_jicheng);
    EXPECT_FALSE(info.LingQuReward());
    EXPECT_FALSE(task->LingQuReward());
    EXPECT_EQ(self->Deposit(), before);
    EXPECT_TRUE(env.Goals().lingqulist.empty());
    EXPECT_FALSE(task->IsLingQu);

    // With no player at all, likewise.
    env.gm.GameDataManager()->familyM->SelfInfo = nullptr;
    // The dead player was refused above; here there is no person to pay. The task has to stay
    // unclaimed, as a mark without a payment would lose the reward.
    EXPECT_FALSE(task->LingQuReward());
    EXPECT_FALSE(task->IsLingQu);
}

TEST(GoalClaims, TaskRewardsReachThePlayer) {
    ClaimEnv env;
    PeopleInfo* self = env.Player();
    ASSERT_NE(self, nullptr);
    int64_t money = self->Deposit();
    int qs = self->GetPeoAttr(PeoAttr_qs);
    int32_t dead = self->DateOfYuJiDead;
    // The static call takes just a kind and an amount and finds the player through the running
    // game. It needs no task, so each kind of reward can be tried by itself.
    EXPECT_TRUE(TaskManager::LingQuReward(TaskReward_money, 30000));
    EXPECT_TRUE(TaskManager::LingQuReward(TaskReward_qs, 3));
    EXPECT_TRUE(TaskManager::LingQuReward(TaskReward_life, 250));
    EXPECT_EQ(self->Deposit(), money + 30000);
    // Attributes stop at 255: a player rolled at 254 ends at 255, not 257. The expected value
    // needs the same cap, because the roll decides where the player starts.
    EXPECT_EQ(self->GetPeoAttr(PeoAttr_qs), std::min(255, qs + 3));
    EXPECT_EQ(self->DateOfYuJiDead, dead + 250);
    EXPECT_EQ(TaskManager::GetTaskRewardName(TaskReward_money, 30000), "「总资金:+¥30,000」");
}

// The list's draws in order: the ad task (r and its reward draws), then for
// each kind 1..16 c, target, d, e and the reward draws.
TEST(GoalTasks, ScriptedDrawsReachEveryRewardBranch) {
    // The scripts sit on both sides of each limit. For the ad task r = 39 gives money, 40 points
    // and 80 life. For kind 1, e below 40 gives points; from 40 on, d = 89 gives money and d = 90
    // life.
    struct Case {
        const char* what;
        std::vector<double> ad;     // r and the ad task's reward draws
        // A money reward is c times 10000, so c = 7 gives 70000, and it takes no further draw.
        // Points take two more, one for the attribute and one for the amount (5, then 4), and life
        // takes one, the amount itself (499).
        std::vector<double> first;  // c, target, d, e and the reward draws of kind 1
        TaskRewardType adType;
        int64_t adValue;
        TaskRewardType firstType;
        int64_t firstValue;
    } cases[] = {
        {"r 39 money, e 40 d 89 money", {39, 150}, {7, 2, 89, 40}, TaskReward_money, 1500000, TaskReward_money, 70000},
        {"r 40 points, e 39 points", {40, 3, 12}, {7, 1, 0, 39, 5, 4}, TaskReward_yz, 12, TaskReward_jk, 4},
        {"r 80 life, e 40 d 90 life", {80, 14}, {1, 2, 90, 40, 499}, TaskReward_life, 1400, TaskReward_life, 499},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> draws = c.ad;
        draws.insert(draws.end(), c.first.begin(), c.first.end());
        // Kinds 2..16: money rewards of c = 1.
        for (int k = 2; k <= 16; ++k) draws.insert(draws.end(), {1, 1, 0, 99});
        eng::RandomGen rng = eng::RandomGen::Scripted(draws);
        TaskManager m;
        m.GeneralTaskList(rng);
        // The script has to be used up exactly. One draw more or less in any kind would shift all
        // the values after it.
        EXPECT_EQ(rng.ScriptedLeft(), 0u);
        ASSERT_EQ(m.taskList.size(), 17u);
        // The position in the list equals the task kind, which is why other tests can reach a task
        // of a full list by its number.
        for (int k = 0; k < 17; ++k) EXPECT_EQ(m.taskList[static_cast<size_t>(k)]->TaskId, k);
        // The ad task's target is not drawn: its script holds only r and the reward values.
        EXPECT_EQ(m.taskList[0]->GetMaxProcess(), 10);
        EXPECT_EQ(m.taskList[0]->RewardType, c.adType);
        EXPECT_EQ(m.taskList[0]->GetRewardValue(), c.adValue);
        EXPECT_EQ(m.taskList[1]->RewardType, c.firstType);
        EXPECT_EQ(m.taskList[1]->GetRewardValue(), c.firstValue);
        EXPECT_EQ(m.taskList[1]->GetMaxProcess(), static_cast<int64_t>(c.first[1]));
        EXPECT_EQ(m.taskList[16]->RewardType, TaskReward_money);
        EXPECT_EQ(m.taskList[16]->GetRewardValue(), 10000);
    }
}

// The date of the network clock (UTC+8) makes the key: 16:30 GMT on 17
// December is 00:30 on 18 December.
TEST(GoalDays, TheNetworkDateGivesTheDayKeyAndANewList) {
    ClaimEnv env;
    testsupport::LoopbackHttpServer server;
    // The date is served from the loopback server, so the test depends on neither an outside
    // server nor the real day.
    server.Set("/d", {200, "Sat, 17 Dec 2022 16:30:00 GMT", 0, false});
    NetWorkTime* clock = env.gm.NetWorkTime();
    // The address list is replaced before InitTime, which starts the request.
    clock->timeUrls = {server.Url("/d")};
    bool done = false;
    clock->onNetWorkTimeDelCallBack = [&done](TimeState) { done = true; };
    clock->InitTime();
    // The wait is limited to eight seconds of real time. If no answer comes, the check after the
    // loop fails instead of the test hanging.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!done && std::chrono::steady_clock::now() < until) {
        eng::FrameLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(clock->isGetTime);

    ChengJiuManager& goals = env.Goals();
    // Starts from the day before, with one count on task 3, so that there is an old list with
    // progress to replace.
    goals.UpdateTodayInfo(1217);
    goals.TaskM()->taskList[3]->AddCurProcess();
    eng::LogCapture log;
    // Without an argument the day key comes from the network clock: month 12 and day 18 give 12 *
    // 100 + 18 = 1218. It differs from 1217, so a new list is drawn.
    goals.UpdateTodayInfo();
    EXPECT_EQ(goals.TodayDate, 1218);
    EXPECT_TRUE(log.Contains("开启新的一天:1218"));
    ASSERT_EQ(goals.TaskM()->taskList.size(), 17u);
    EXPECT_EQ(goals.TaskM()->taskList[3]->GetCurProcess(), 0);  // the old list went unpaid

    // A second start that day (or on that date a year later) keeps the list.
    goals.TaskM()->taskList[3]->AddCurProcess();
    // A capture of its own, since the first one already holds the new-day message.
    eng::LogCapture again;
    goals.UpdateTodayInfo();
    EXPECT_FALSE(again.Contains("开启新的一天"));
    EXPECT_EQ(goals.TaskM()->taskList[3]->GetCurProcess(), 1);
    // Drops requests still open before the local server and the game go out of scope.
    eng::Http::CancelAll();
}
