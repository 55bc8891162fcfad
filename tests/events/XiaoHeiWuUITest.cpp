// The detention screen: the time text and the escape row, the escape played
// to a win or a loss, and leaving the puzzle by its back button.
#include <gtest/gtest.h>

#include <string>

#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "engine/Format.h"
#include "engine/ui/Text.h"
#include "events/GameEventManager.h"
#include "events/KnightSolver.h"
#include "events/MiniGameWorld.h"
#include "events/XiaoHeiWuInfo.h"
#include "people/FamilyManager.h"
#include "support/ScriptedRandom.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {

// The detention lasts kEnd - kBegin = 1080 days, of which kToday - kBegin = 120 are served. The
// expected release date follows from 360-day years of 30-day months: 730932 = 2030 * 360 + 132, so
// day 12 of month 5 in year 2031.
constexpr int kBegin = 729852, kEnd = 730932, kToday = 729972;

void Detain(MiniGameWorld& w) {
    w.gdm->Day = kToday;
    // The second argument is a length in days, not the end day.
    w.player->EnterXiaoHeiWu(kBegin, kEnd - kBegin);
    // Raised by hand, so that the won escape has a flag to clear.
    w.gdm->GameEventM()->IsStopAddEvent = true;
    // Lies 14400 days ahead, well past the latest release day a lost escape gives here, kEnd +
    // 599.
    w.player->DateOfYuJiDead = kToday + 40 * 360;
}

std::string LastRecord(MiniGameWorld& w) {
    auto& lines = w.gdm->RecordM()->GetRecordStr();
    return lines.empty() ? "" : lines.back().showtext;
}

// Presses the escape row's button (the row shown), then the puzzle's start.
void StartEscape(MiniGameWorld& w) {
    std::vector<ScroViewCell*> rows;
    w.xiaoheiwu->dateScroList->GetCellList(rows);
    for (ScroViewCell* r : rows) {
        // The list may hand out cells that are not in use, and those have no row to press.
        if (!r->IsUse()) continue;
        // The copies keep the template's name: press where the button is.
        eng::Node* btn = r->Part("btn");
        w.t->ClickAt(w.t->GetCanvas().CanvasToScreen(btn->WorldRect().center()));
    }
    ASSERT_TRUE(w.taotuo->IsShowIng());
    ASSERT_TRUE(w.t->Click("taotuogame/ready/box/startbtn"));
}

// Plays the board to its exit.
void Solve(MiniGameWorld& w) {
    knight::Board b = knight::Read(*w.taotuo);
    std::vector<knight::Cell> path{b.start};
    ASSERT_TRUE(knight::Solve(b, path));
    // Added after the solver's moves, so that the last click is on the exit.
    path.push_back(b.exit);
    // Starts at 1 because path[0] is the start cell, which is not clicked. Cell names join row and
    // column: row 2, column 3 gives cell23.
    for (size_t i = 1; i < path.size(); ++i)
        ASSERT_TRUE(w.t->Click("taotuogame/board/cells/cell" + std::to_string(path[i].r * 10 + path[i].c)));
}

}  // namespace

TEST(XiaoHeiWuUITest, TheTimeTextAndTheEscapeRow) {
    MiniGameWorld w;
    Detain(w);
    // Read before the click, to show at the end that opening the puzzle spends none of the 100 the
    // row names.
    int64_t stamina = w.gdm->FamilyM()->tili.GetShowValue();
    w.xiaoheiwu->Show();
    w.t->Frames(2);
    EXPECT_EQ(w.t->GetText("xiaoheiwu/panel/timetext"), "释放时间: 2031年05月12日\n关押时间: 120/1080天");
    EXPECT_EQ(XiaoHeiWuUI::TimeText(kEnd, kBegin, kBegin), "释放时间: 2031年05月12日\n关押时间: 0/1080天");
    w.t->Screenshot("xiaoheiwu");
    std::vector<ScroViewCell*> rows;
    w.xiaoheiwu->dateScroList->GetCellList(rows);
    int shown = 0;
    for (ScroViewCell* r : rows) {
        if (!r->IsUse()) continue;
        ++shown;
        EXPECT_EQ(r->Part("name")->Get<eng::Text>()->GetText(), "逃跑");
        EXPECT_EQ(r->Part("tili")->Get<eng::Text>()->GetText(), "花费体力 : 100");
        EXPECT_EQ(r->Part("des")->Get<eng::Text>()->GetText(), "趁tavilo不注意，偷摸溜走！");
        r->ClickEvent(0);
    }
    // Also catches a list with no row in use, where the checks inside the loop would not run at
    // all.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.taotuo->IsShowIng());
    EXPECT_EQ(w.gdm->FamilyM()->tili.GetShowValue(), stamina);
}

TEST(XiaoHeiWuUITest, AWonEscapeFreesThePlayerAfterTheBox) {
    MiniGameWorld w;
    Detain(w);
    w.xiaoheiwu->Show();
    w.t->Frames(1);
    StartEscape(w);
    Solve(w);
    ASSERT_TRUE(w.box->IsShowIng());
    ASSERT_TRUE(w.Confirm());
    EXPECT_FALSE(w.taotuo->IsShowIng());
    PopBoxUI* box = w.gm->PopBoxUI();
    ASSERT_TRUE(box->IsShowIng());
    EXPECT_EQ(box->destext, LgManager::GetEventLgById(145));
    EXPECT_EQ(LastRecord(w), LgManager::GetEventLgById(145));
    // Confirming the result only shows and records the text; the release waits for the click on
    // this second box.
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
    box->BtnClickEvent(0);
    EXPECT_FALSE(box->IsShowIng());
    EXPECT_FALSE(w.player->IsEnterXiaoHeiWu());
    EXPECT_EQ(w.player->YueYuCount, 1);
    EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->EnterCount, 1);
    EXPECT_FALSE(w.gdm->GameEventM()->IsStopAddEvent);
    EXPECT_FALSE(w.xiaoheiwu->IsShowIng());
}

TEST(XiaoHeiWuUITest, ALostEscapeAddsDaysAndTheSamePuzzleComesBack) {
    struct Case { int days; int roll; int text; };
    // Rolls 49 and 50 sit on both sides of the switch from text 143 to 144, and 99 still gives
    // 144.
    for (Case c : {Case{450, 49, 143}, Case{300, 50, 144}, Case{599, 99, 144}}) {
        SCOPED_TRACE(c.days);
        MiniGameWorld w;
        Detain(w);
        w.xiaoheiwu->Show();
        w.t->Frames(1);
        StartEscape(w);
        knight::Board board = knight::Read(*w.taotuo);
        // No move is made, so the time runs out and the puzzle ends as lost.
        w.t->Seconds(41);
        ASSERT_TRUE(w.box->IsShowIng());
        EXPECT_FALSE(w.box->IsSuccess);
        {
            // The confirm takes the added days first and the roll second. Left() == 0 shows that
            // it drew both.
            testsupport::ScriptedRandom draws({static_cast<double>(c.days), static_cast<double>(c.roll)});
            ASSERT_TRUE(w.Confirm());
            EXPECT_EQ(draws.Left(), 0u);
        }
        std::string text = eng::Format(LgManager::GetEventLgById(c.text), c.days);
        PopBoxUI* box = w.gm->PopBoxUI();
        ASSERT_TRUE(box->IsShowIng());
        EXPECT_EQ(box->destext, text);
        EXPECT_EQ(LastRecord(w), text);
        // Only the end moves: with 450 days it becomes 731382, and the total in the time text
        // grows from 1080 to 1530 while the served 120 stay.
        EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->EndDay, kEnd + c.days);
        EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->BeginDay, kBegin);
        box->BtnClickEvent(0);
        EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
        EXPECT_EQ(w.player->YueYuCount, 0);
        EXPECT_TRUE(w.xiaoheiwu->IsShowIng());
        EXPECT_EQ(w.t->GetText("xiaoheiwu/panel/timetext"),
                  XiaoHeiWuUI::TimeText(kEnd + c.days, kBegin, kToday));
        EXPECT_NE(w.t->GetText("xiaoheiwu/panel/timetext").find("120/" + std::to_string(1080 + c.days)),
                  std::string::npos);
        StartEscape(w);
        EXPECT_TRUE(knight::Read(*w.taotuo) == board);
    }
}

TEST(XiaoHeiWuUITest, LeavingThePuzzleByBackKeepsThePlayerDetained) {
    MiniGameWorld w;
    Detain(w);
    w.xiaoheiwu->Show();
    w.t->Frames(1);
    StartEscape(w);
    ASSERT_TRUE(w.t->Click("taotuogame/backbtn"));
    // Longer than the 41 seconds that lose the puzzle above, so a clock left running would have
    // brought up the result box.
    w.t->Seconds(50);
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_FALSE(w.gm->PopBoxUI()->IsShowIng());
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
    EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->EndDay, kEnd);
    EXPECT_TRUE(w.xiaoheiwu->IsShowIng());
    ASSERT_TRUE(w.t->Click("xiaoheiwu/backbtn"));
    EXPECT_FALSE(w.xiaoheiwu->IsShowIng());
}
