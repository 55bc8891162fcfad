// The knight-move escape puzzle: the level table, boards drawn the same for
// the same escape count and death day, the chain rules, the clock, and taps
// only while an attempt runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Random.h"
#include "events/KnightSolver.h"
#include "events/MiniGameWorld.h"

namespace {
using namespace knight;

std::string CellPath(Cell c) { return "taotuogame/board/cells/cell" + std::to_string(c.r * 10 + c.c); }

int TaskCount(MiniGameWorld& w) {
    for (auto& t : w.gdm->ChengJiuM()->taskM->taskList)
        if (t->TaskId == task_yueyu) return static_cast<int>(t->curprocess.GetShowValue());
    return -1;
}

void Start(MiniGameWorld& w) {
    w.taotuo->Show();
    ASSERT_TRUE(w.t->Click("taotuogame/ready/box/startbtn"));
    w.t->Frames(1);
}

}  // namespace

TEST(TaoTuoGameTest, TheLevelTableGivesStepsAndClock) {
    struct Row { int escapes, steps, clock; };
    const Row rows[] = {{0, 13, 40}, {1, 15, 42}, {2, 17, 44}, {3, 19, 46}, {4, 17, 48},
                        {5, 18, 50}, {10, 23, 60}, {17, 30, 74}, {20, 30, 80}, {40, 30, 120}, {70, 30, 120}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.escapes);
        EXPECT_EQ(TaoTuoGame::StepCount(r.escapes), r.steps);
        EXPECT_EQ(TaoTuoGame::ClockLimit(r.escapes), r.clock);
    }
}

TEST(TaoTuoGameTest, EveryBoardIsOneKnightsPathOfAtMostTheLevelsSteps) {
    MiniGameWorld w;
    for (int escapes : {0, 1, 2, 3, 4, 5, 10, 17, 20, 40}) {
        for (int death : {800000, 812345, 777777}) {
            SCOPED_TRACE(std::to_string(escapes) + " / " + std::to_string(death));
            w.taotuo->ClearData();
            w.taotuo->RandomPassInfo(escapes, death);
            Board b = Read(*w.taotuo);
            ASSERT_NE(b.start.r, -1);
            ASSERT_NE(b.exit.r, -1);
            EXPECT_LE(static_cast<int>(b.highlighted.size()), TaoTuoGame::StepCount(escapes) - 1);
            std::vector<Cell> path{b.start};
            EXPECT_TRUE(Solve(b, path));
            EXPECT_TRUE(w.taotuo->dataKeySet.empty());
            ASSERT_EQ(w.taotuo->touchCellList.size(), 1u);
            EXPECT_EQ(w.taotuo->touchCellList[0]->CellType, Type_start);
        }
    }
}

TEST(TaoTuoGameTest, TheSameCountAndDeathDayGiveTheSameBoardAndLeaveTheGameDrawsAlone) {
    MiniGameWorld w;
    eng::Random::Global().Seed(4242);
    eng::RandomGen expected(4242);
    w.taotuo->RandomPassInfo(3, 801234);
    Board first = Read(*w.taotuo);
    // The game's own generator was not touched.
    EXPECT_EQ(eng::Random::Range(0, 1000000), expected.Range(0, 1000000));
    w.taotuo->ClearData();
    w.taotuo->RandomPassInfo(3, 801234);
    EXPECT_TRUE(Read(*w.taotuo) == first);
    w.taotuo->ClearData();
    w.taotuo->RandomPassInfo(3, 801235);
    EXPECT_FALSE(Read(*w.taotuo) == first);
}

TEST(TaoTuoGameTest, ARetryAfterTheAdShowsTheSameBoardAndTapsWaitForTheStart) {
    MiniGameWorld w;
    w.player->YueYuCount = 2;
    Start(w);
    Board before = Read(*w.taotuo);
    EXPECT_EQ(w.t->GetText("taotuogame/cdtext"), "00:00:44");
    w.t->Seconds(45);
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::end);
    EXPECT_EQ(w.t->GetText("taotuogame/cdtext"), "0");
    ASSERT_TRUE(w.box->IsShowIng());
    EXPECT_EQ(w.t->GetText("gameresult/panel/result_destext"), LgManager::GetLgById(217));
    ASSERT_TRUE(w.TryAgain());  // no ad unit: the video counts as watched at once
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::ready);
    EXPECT_FALSE(w.box->IsShowIng());

    // The finished board is still on show under the ready overlay: solve it
    // from code, as a tap would, and nothing happens before the start.
    std::vector<Cell> path{before.start};
    ASSERT_TRUE(Solve(before, path));
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_NE(w.taotuo->TaoTuoClick(w.taotuo->bgGridCellArr[path[i].r][path[i].c].get()), 0);
    EXPECT_NE(w.taotuo->TaoTuoClick(w.taotuo->bgGridCellArr[before.exit.r][before.exit.c].get()), 0);
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::ready);
    EXPECT_FALSE(w.box->IsSuccess);

    ASSERT_TRUE(w.t->Click("taotuogame/ready/box/startbtn"));
    EXPECT_TRUE(Read(*w.taotuo) == before);
    EXPECT_EQ(w.taotuo->touchCellList.size(), 1u);
}

TEST(TaoTuoGameTest, TheChainRulesAndTheWin) {
    MiniGameWorld w;
    // One daily task that counts escapes.
    w.gdm->ChengJiuM()->taskM->Reset();
    w.gdm->ChengJiuM()->taskM->CreateTaskInfo(task_yueyu, TaskReward_money, 100, 10);
    bool called = false, outcome = false;
    Start(w);
    w.taotuo->gameEndCallback = [&](bool ok) {
        called = true;
        outcome = ok;
    };
    // A hand-made board: a knight's 4-cycle from the start, the exit next to (1,2).
    w.taotuo->ClearData();
    auto cell = [&](int r, int c) { return w.taotuo->bgGridCellArr[r][c].get(); };
    cell(0, 0)->CellType = Type_start;
    for (Cell h : {Cell{1, 2}, Cell{3, 3}, Cell{2, 1}}) cell(h.r, h.c)->CellType = Type_canUse;
    cell(2, 4)->CellType = Type_end;
    w.taotuo->touchCellList.push_back(cell(0, 0));
    int tasks = TaskCount(w);

    EXPECT_TRUE(w.t->Click(CellPath({1, 2})));  // along one way round the cycle
    EXPECT_TRUE(cell(1, 2)->IsSelected);
    w.t->Click(CellPath({2, 4}));  // the exit with cells unvisited: refused
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::play);
    EXPECT_FALSE(cell(2, 4)->IsSelected);
    w.t->Click(CellPath({2, 1}));  // not a knight move from (1,2): refused
    EXPECT_FALSE(cell(2, 1)->IsSelected);
    w.t->Click(CellPath({3, 3}));
    w.t->Click(CellPath({2, 1}));
    EXPECT_EQ(w.taotuo->touchCellList.size(), 4u);
    w.t->Click(CellPath({2, 4}));  // every cell visited, but the exit is not a knight move away
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::play);
    // Back up to the start: the chain's end pops, the start stays.
    w.t->Click(CellPath({2, 1}));
    w.t->Click(CellPath({3, 3}));
    w.t->Click(CellPath({1, 2}));
    w.t->Click(CellPath({0, 0}));
    EXPECT_EQ(w.taotuo->touchCellList.size(), 1u);
    EXPECT_FALSE(cell(1, 2)->IsSelected);
    // The other way round, then the exit.
    w.t->Click(CellPath({2, 1}));
    w.t->Click(CellPath({3, 3}));
    w.t->Click(CellPath({1, 2}));
    EXPECT_TRUE(w.taotuo->IsWin());
    w.t->Click(CellPath({2, 4}));
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::end);
    EXPECT_TRUE(w.box->IsSuccess);
    EXPECT_EQ(TaskCount(w), tasks + 1);
    // A second tap on the exit in the same frame changes nothing.
    EXPECT_NE(w.taotuo->TaoTuoClick(cell(2, 4)), 0);
    EXPECT_EQ(TaskCount(w), tasks + 1);
    EXPECT_FALSE(w.RetryOffered());
    EXPECT_EQ(w.t->GetText("gameresult/panel/result_destext"), LgManager::GetLgById(216));
    w.t->Screenshot("taotuo_end");
    ASSERT_TRUE(w.Confirm());
    EXPECT_TRUE(called);
    EXPECT_TRUE(outcome);
    EXPECT_FALSE(w.taotuo->IsShowIng());
}

TEST(TaoTuoGameTest, BackClearsTheBoardAndCallsNobody) {
    MiniGameWorld w;
    bool called = false;
    Start(w);
    w.taotuo->gameEndCallback = [&](bool) { called = true; };
    w.t->Screenshot("taotuo_play");
    ASSERT_TRUE(w.t->Click("taotuogame/backbtn"));
    EXPECT_FALSE(w.taotuo->IsShowIng());
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_FALSE(called);
    EXPECT_TRUE(w.taotuo->touchCellList.empty());
    EXPECT_EQ(Read(*w.taotuo).start.r, -1);
    w.t->Seconds(60);
    EXPECT_FALSE(w.box->IsShowIng());
}

TEST(TaoTuoGameTest, TheReadyOverlayAndTestPass) {
    MiniGameWorld w;
    w.taotuo->Show();
    w.t->Frames(1);
    w.t->Screenshot("taotuo_ready");
    EXPECT_TRUE(w.t->IsActive("taotuogame/ready"));
    w.taotuo->TestPass(17);
    EXPECT_EQ(w.player->YueYuCount, 17);
    EXPECT_EQ(w.taotuo->PassId, 17);
    EXPECT_EQ(w.taotuo->gamestate, SmallGameState::play);
    w.t->Frames(1);
    EXPECT_EQ(w.t->GetText("taotuogame/cdtext"), "00:01:14");
}
