// The odd-character spotting game: the grid, the tap that ends an attempt,
// the clock, taps only while an attempt runs, and the 52 look-alike pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LgManager.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "events/MiniGameWorld.h"
#include "support/ScriptedRandom.h"

namespace {

// Plays the spotting game through its panel, with every random choice fixed in advance. Start
// scripts the three draws of an attempt, in the order odd cell, pair row and character choice, and
// presses the start button; a tap, the clock or the back button then ends the attempt. A tap or a
// timeout opens the result box, and confirming there calls the callback and empties the cell list.
// Cells must therefore be looked at before the box is confirmed. The pair table is checked
// separately, against code points and against the font.
std::string CellPath(int i) { return "hanzigame/board/cells/cell" + std::to_string(i); }

// Starts an attempt with the odd cell at p, pair `row` and the draw f.
void Start(MiniGameWorld& w, int p, int row, int f) {
    testsupport::ScriptedRandom draws({static_cast<double>(p), static_cast<double>(row), static_cast<double>(f)});
    ASSERT_TRUE(w.t->Click("hanzigame/ready/box/startbtn"));
    // Shows that the attempt took all three draws; one left over would mean the order assumed here
    // no longer holds.
    EXPECT_EQ(draws.Left(), 0u);
    w.t->Frames(1);
}

// Reads through the live cell list, so it can be used only after a start and before the panel
// closes.
eng::Color CellColor(MiniGameWorld& w, int i) { return w.hanzi->hanzinodelist[i]->Node()->Get<eng::Image>()->color; }

// The 104 code points of the pairs, row by row (target, look-alike).
const std::vector<char32_t> kPairCodePoints = {
    0x4F11, 0x4F53, 0x6DF0, 0x8C02, 0x8BFA, 0x5571, 0x8584, 0x7C3F, 0x5A6A, 0x68A6, 0x6342, 0x727E, 0x63CF, 0x732B,
    0x59B9, 0x59BA, 0x8884, 0x7946, 0x9152, 0x6D12, 0x9E1F, 0x4E4C, 0x66F0, 0x65E5, 0x5916, 0x5904, 0x4ECA, 0x4EE4,
    0x5C0F, 0x5C11, 0x7ADE, 0x7ADF, 0x514D, 0x5154, 0x5956, 0x6868, 0x6C46, 0x6C3D, 0x76F2, 0x8093, 0x58EB, 0x571F,
    0x5EF7, 0x5EF6, 0x6795, 0x5FF1, 0x627E, 0x6211, 0x620A, 0x620C, 0x620D, 0x620C, 0x620A, 0x620D, 0x62E9, 0x6CFD,
    0x545C, 0x9E23, 0x4EAE, 0x58F3, 0x5929, 0x65E0, 0x62F3, 0x6319, 0x5B87, 0x5B57, 0x4EBA, 0x5165, 0x59EC, 0x59EB,
    0x543F, 0x544A, 0x72AC, 0x5927, 0x65E9, 0x65F1, 0x7533, 0x7532, 0x6CBB, 0x51B6, 0x8BF4, 0x60A6, 0x6BEB, 0x4EB3,
    0x4E10, 0x4E0F, 0x8336, 0x837C, 0x8336, 0x82F6, 0x837C, 0x82F6, 0x7947, 0x7957, 0x7947, 0x8879, 0x7947, 0x889B,
    0x8879, 0x889B, 0x6212, 0x620E, 0x5386, 0x5389,
};

// The one code point of a one-character UTF-8 text (0 when it is not one).
char32_t OneCodePoint(const std::string& s) {
    // The cast matters where char is signed: bytes from 0x80 up would turn negative and spoil the
    // masks and shifts.
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Accepts only the three-byte form, which covers all code points in the table. The bytes E4 BC
    // 91 give 0x4000 | 0xF00 | 0x11 = 0x4F11.
    if (s.size() == 3 && (b(0) & 0xF0) == 0xE0) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return 0;
}

}  // namespace

TEST(HanZIGameUITest, TheFiftyTwoPairsAreTheTable) {
    const auto& t = ShiLiCeShiInfo::Table();
    // Both sizes are asserted first, because the loop reads up to index 2 * 51 + 1 = 103.
    ASSERT_EQ(t.size(), 52u);
    ASSERT_EQ(kPairCodePoints.size(), 104u);
    for (size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(OneCodePoint(t[i].text1), kPairCodePoints[2 * i]);
        EXPECT_EQ(OneCodePoint(t[i].text2), kPairCodePoints[2 * i + 1]);
    }
}

TEST(HanZIGameUITest, TheFontHasEveryCharacterOfThePairs) {
    std::string err;
    // The fonts must be loaded before any glyph can be asked for.
    ASSERT_TRUE(eng::Fonts::Init(&err)) << err;
    for (char32_t cp : kPairCodePoints) EXPECT_TRUE(eng::Fonts::HasGlyph(cp)) << std::hex << static_cast<uint32_t>(cp);
    // The rare ones among them.
    for (char32_t cp : {U'淰', U'啱', U'挙', U'姫', U'吿', U'丏', U'苶', U'衹', U'袛'})
        EXPECT_TRUE(eng::Fonts::HasGlyph(cp)) << std::hex << static_cast<uint32_t>(cp);
}

TEST(HanZIGameUITest, AllPairsCanBeDrawnAndTheDrawPicksTheRow) {
    // The first and last rows, and three whose characters also occur in other rows, so that only
    // both texts together identify the row drawn.
    for (int row : {0, 24, 45, 49, 51}) {
        testsupport::ScriptedRandom draws({static_cast<double>(row)});
        ShiLiCeShiInfo p = HanZIGameUI::RandomShiLiTest();
        EXPECT_EQ(p.text1, ShiLiCeShiInfo::Table()[row].text1);
        EXPECT_EQ(p.text2, ShiLiCeShiInfo::Table()[row].text2);
    }
}

TEST(HanZIGameUITest, SixtyFourCellsOneOddWhichCharacterFillsTheGrid) {
    struct Case { int f; bool oddShowsLookAlike; };
    // The third draw decides at 30: 29 still lets the odd cell show the look-alike, while 30 fills
    // the grid with it and gives the odd cell the target. 0 and 99 try values far from that limit.
    for (Case c : {Case{29, true}, Case{30, false}, Case{0, true}, Case{99, false}}) {
        SCOPED_TRACE(c.f);
        MiniGameWorld w;
        w.hanzi->Show();
        Start(w, 17, 0, c.f);  // 休 / 体
        ASSERT_EQ(w.hanzi->hanzinodelist.size(), 64u);
        int odd = 0;
        for (int i = 0; i < 64; ++i) {
            const HanZiInfo& cell = *w.hanzi->hanzinodelist[i];
            // KeyIndex 0 marks the odd cell whichever character it shows, so the rule for winning
            // does not depend on the text.
            if (cell.KeyIndex == 0) ++odd;
            std::string shown = w.t->GetText(CellPath(i) + "/text");
            bool lookAlike = shown == "体";
            // With f = 30 the right side is false for cell 17 and true for the other 63; with f =
            // 29 it is the other way round.
            EXPECT_EQ(lookAlike, (i == 17) == c.oddShowsLookAlike) << i;
        }
        EXPECT_EQ(odd, 1);
        EXPECT_EQ(w.hanzi->hanzinodelist[17]->KeyIndex, 0);
    }
}

TEST(HanZIGameUITest, TheOddCellWinsUntinted) {
    MiniGameWorld w;
    bool called = false, outcome = false;
    w.hanzi->Show();
    w.hanzi->gameEndCallback = [&](bool ok) {
        called = true;
        outcome = ok;
    };
    w.t->Frames(1);
    w.t->Screenshot("hanzi_ready");
    Start(w, 40, 1, 50);
    w.t->Screenshot("hanzi_play");
    ASSERT_TRUE(w.t->Click(CellPath(40)));
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::end);
    EXPECT_TRUE(w.box->IsSuccess);
    // Checked before the confirm, which empties the cell list.
    EXPECT_EQ(CellColor(w, 40), eng::colors::White);
    EXPECT_TRUE(w.t->IsActive("hanzigame/board/cells/sign_correct"));
    EXPECT_FALSE(w.t->IsActive("hanzigame/board/cells/sign_error"));
    EXPECT_EQ(w.t->GetText("gameresult/panel/result_destext"), LgManager::GetLgById(130));
    EXPECT_FALSE(w.RetryOffered());
    ASSERT_TRUE(w.Confirm());
    EXPECT_TRUE(called);
    EXPECT_TRUE(outcome);
    EXPECT_FALSE(w.hanzi->IsShowIng());
    EXPECT_TRUE(w.hanzi->hanzinodelist.empty());
}

TEST(HanZIGameUITest, AnotherCellLosesTintedWithBothMarks) {
    MiniGameWorld w;
    w.hanzi->Show();
    Start(w, 5, 7, 80);
    ASSERT_TRUE(w.t->Click(CellPath(6)));
    // A second tap in the same frame finds the attempt over.
    w.t->Click(CellPath(5));
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::end);
    EXPECT_FALSE(w.box->IsSuccess);
    // The tint goes to the tapped cell alone; the odd cell is pointed out by its mark and keeps
    // its colour.
    EXPECT_EQ(CellColor(w, 6), eng::Color(201, 55, 86, 255));
    EXPECT_EQ(CellColor(w, 5), eng::colors::White);
    EXPECT_TRUE(w.t->IsActive("hanzigame/board/cells/sign_correct"));
    EXPECT_TRUE(w.t->IsActive("hanzigame/board/cells/sign_error"));
    eng::Node* cell6 = w.hanzi->hanzinodelist[6]->Node();
    // The error mark sits on the tapped cell and the correct mark on the odd one. Cells 5 and 6
    // are neighbours, so a mix-up of the two would be easy to miss by eye.
    EXPECT_EQ(w.t->Find("hanzigame/board/cells/sign_error")->anchoredPosition.x, cell6->anchoredPosition.x);
    EXPECT_EQ(w.t->Find("hanzigame/board/cells/sign_correct")->anchoredPosition.y,
              w.hanzi->hanzinodelist[5]->Node()->anchoredPosition.y);
    EXPECT_EQ(w.t->GetText("gameresult/panel/result_destext"), LgManager::GetLgById(131));
    EXPECT_TRUE(w.RetryOffered());
    // Hide the box for a look at the board itself.
    w.box->Hide();
    w.t->Frames(1);
    w.t->Screenshot("hanzi_end");
}

TEST(HanZIGameUITest, TheClockCountsDownOnRealTimeAndATimeoutShowsOnlyTheCorrectMark) {
    MiniGameWorld w;
    w.hanzi->Show();
    Start(w, 63, 2, 10);
    EXPECT_EQ(w.t->GetText("hanzigame/cdtext"), "00:00:50");
    w.t->Seconds(0.9);
    // Part of a second is rounded up on the display: 49.1 seconds left still reads 50, and 48.9
    // reads 49.
    EXPECT_EQ(w.t->GetText("hanzigame/cdtext"), "00:00:50");
    w.t->Seconds(0.2);
    EXPECT_EQ(w.t->GetText("hanzigame/cdtext"), "00:00:49");
    // Brings the total to 0.9 + 0.2 + 49 = 50.1 seconds, just past the limit. The text then
    // becomes a plain "0", not a clock with zeros.
    w.t->Seconds(49);
    EXPECT_EQ(w.t->GetText("hanzigame/cdtext"), "0");
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::end);
    EXPECT_FALSE(w.box->IsSuccess);
    EXPECT_TRUE(w.t->IsActive("hanzigame/board/cells/sign_correct"));
    // Nothing was tapped, so there is no wrong cell to mark.
    EXPECT_FALSE(w.t->IsActive("hanzigame/board/cells/sign_error"));
}

TEST(HanZIGameUITest, AnOpenerThatSetsFifteenSecondsGetsThem) {
    MiniGameWorld w;
    w.hanzi->Show();
    // Has to be set after Show, which puts the time back to 50, and before the start, which takes
    // it over.
    w.hanzi->GameTime = 15;
    Start(w, 0, 0, 0);
    EXPECT_EQ(w.t->GetText("hanzigame/cdtext"), "00:00:15");
    w.hanzi->Show();
    EXPECT_EQ(w.hanzi->GameTime, 50);
}

TEST(HanZIGameUITest, AfterAPaidRetryTheRevealedOddCellTakesNoTap) {
    MiniGameWorld w;
    w.hanzi->Show();
    Start(w, 9, 3, 50);
    ASSERT_TRUE(w.t->Click(CellPath(10)));
    ASSERT_TRUE(w.TryAgain());
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::ready);
    EXPECT_EQ(w.box->TryNum, 0);
    // The old cells are still there, the odd one known; the panel is ready.
    ASSERT_EQ(w.hanzi->hanzinodelist.size(), 64u);
    // Calls the cell directly, so the refusal must come from the game's state and not from a panel
    // lying over the board.
    w.hanzi->hanzinodelist[9]->ClickEvent();
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::ready);
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_FALSE(w.box->IsSuccess);
    EXPECT_FALSE(w.t->IsActive("hanzigame/board/cells/sign_correct"));
    // A fresh attempt: new cells, and a second failure offers only confirm.
    Start(w, 30, 4, 50);
    // The odd cell has moved from 9 to 30, so the list belongs to the new attempt.
    EXPECT_EQ(w.hanzi->hanzinodelist[30]->KeyIndex, 0);
    ASSERT_TRUE(w.t->Click(CellPath(31)));
    EXPECT_TRUE(w.box->IsShowIng());
    EXPECT_FALSE(w.RetryOffered());
}

TEST(HanZIGameUITest, BackInAnyStateClosesWithoutBoxOrCallback) {
    for (int stage = 0; stage < 2; ++stage) {
        MiniGameWorld w;
        bool called = false;
        w.hanzi->Show();
        w.hanzi->gameEndCallback = [&](bool) { called = true; };
        // Stage 0 leaves the panel waiting at ready; stage 1 goes back in the middle of an
        // attempt.
        if (stage == 1) Start(w, 1, 1, 1);
        ASSERT_TRUE(w.t->Click("hanzigame/backbtn"));
        EXPECT_FALSE(w.hanzi->IsShowIng());
        EXPECT_TRUE(w.hanzi->hanzinodelist.empty());
        // Runs past the 50 seconds of an attempt, so a clock left running after the close would
        // show itself by opening the box.
        w.t->Seconds(60);
        EXPECT_FALSE(w.box->IsShowIng());
        EXPECT_FALSE(called);
    }
}
