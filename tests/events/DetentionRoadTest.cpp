// The whole game, by taps: a detained player opens the detention screen
// from the main screen, escapes through the puzzle and its result box, is
// free, and the school still refuses anybody who was ever detained.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LgManager.h"
#include "events/GameEventManager.h"
#include "events/KnightSolver.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/XiaoHeiWuUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/PeopleInfo.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

TEST(DetentionRoadTest, ADetainedPlayerEscapesByThePuzzle) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    PeopleInfo* p = env.Player();
    int today = env.Data()->Day;
    // Twelve years old, with the expected death 60 years off, so that age does not end the game
    // during the 900-day term.
    p->dateofBirth = today - 12 * 360;
    p->DateOfYuJiDead = today + 60 * 360;
    p->EnterXiaoHeiWu(today, 900);
    // Set by hand because the detention is entered directly, not through an event; the escape has
    // to clear it again, as checked below.
    env.Data()->GameEventM()->IsStopAddEvent = true;
    env.Func()->UpdateInfo();
    env.T().Frames(1);

    env.Func()->XiaoheiWuClick();
    env.T().Frames(2);
    auto* screen = env.Root().GetScreen<XiaoHeiWuUI>(ScreenId_XiaoHeiWuUI);
    ASSERT_TRUE(screen->IsShowIng());
    EXPECT_EQ(env.T().GetText("saferect/xiaoheiwu/panel/timetext"),
              XiaoHeiWuUI::TimeText(today + 900, today, today));
    env.T().Screenshot("xiaoheiwu_game");
    // The escape row's button, where it is drawn.
    std::vector<ScroViewCell*> rows;
    screen->dateScroList->GetCellList(rows);
    // Clicks the centre of each used row's button at its drawn position, so a misplaced or covered
    // button fails the test as it would fail a player.
    for (ScroViewCell* r : rows)
        if (r->IsUse()) env.T().ClickAt(env.T().GetCanvas().CanvasToScreen(r->Part("btn")->WorldRect().center()));
    auto* game = env.Root().GetScreen<TaoTuoGame>(ScreenId_TaoTuoGame);
    ASSERT_TRUE(game->IsShowIng());
    ASSERT_TRUE(env.T().Click("saferect/taotuogame/ready/box/startbtn"));
    knight::Board b = knight::Read(*game);
    // The path begins with the start cell, Solve extends it, and the exit is appended afterwards.
    std::vector<knight::Cell> path{b.start};
    ASSERT_TRUE(knight::Solve(b, path));
    path.push_back(b.exit);
    // Starts at 1 because the piece already stands on path[0]. A cell's name is row * 10 + column,
    // so row 3, column 4 is cell34.
    for (size_t i = 1; i < path.size(); ++i)
        ASSERT_TRUE(env.T().Click("saferect/taotuogame/board/cells/cell" + std::to_string(path[i].r * 10 + path[i].c)));
    ASSERT_TRUE(env.T().Click("saferect/gameresult/panel/result_sure"));
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, LgManager::GetEventLgById(145));
    ASSERT_TRUE(env.T().Click("saferect/popbox/plane/btnlist/0"));
    EXPECT_FALSE(p->IsEnterXiaoHeiWu());
    EXPECT_EQ(p->YueYuCount, 1);
    EXPECT_FALSE(screen->IsShowIng());
    EXPECT_FALSE(env.Data()->GameEventM()->IsStopAddEvent);

    // The player is free by now, so the refusal comes from the past detention and not from a
    // current one.
    env.Func()->XueXiaoClick();
    EXPECT_TRUE(env.Toast()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(218));
}
