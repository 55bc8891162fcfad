// The eyesight test plays the spotting game over its notice and turns the
// game's outcome into a mood change.
#include <gtest/gtest.h>

#include <string>

#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "events/MiniGameWorld.h"
#include "events/ShiLiCeShiEvent.h"
#include "support/ScriptedRandom.h"

namespace {

// Plays one attempt: the odd cell at 12, a tap on `tapped`.
void Play(MiniGameWorld& w, int tapped) {
    {
        // The script has to be alive during the start click, because that is when the board is
        // drawn. The first value, 12, places the odd cell.
        testsupport::ScriptedRandom draws({12, 5, 60});
        ASSERT_TRUE(w.t->Click("hanzigame/ready/box/startbtn"));
    }
    ASSERT_TRUE(w.t->Click("hanzigame/board/cells/cell" + std::to_string(tapped)));
}

}  // namespace

TEST(ShiLiCeShiEventTest, TheGameDecidesTheMood) {
    struct Case { int tapped; bool ok; int gain; };
    // Tapping 12 hits the odd cell and wins; 13 misses it and loses. Each case gets a fresh world,
    // so mood and box start over.
    for (Case c : {Case{12, true, 3}, Case{13, false, 2}}) {
        SCOPED_TRACE(c.ok);
        MiniGameWorld w;
        PopBoxUI* box = w.gm->PopBoxUI();
        w.player->SetPeoAttr(PeoAttr_xq, 100);
        ShiLiCeShiEvent ev(w.gdm->Day);
        ASSERT_TRUE(ev.Update(w.gdm->Day));
        ASSERT_TRUE(box->IsShowIng());
        EXPECT_EQ(box->destext, LgManager::GetEventLgById(129));
        // The first OK does not finish the event; it opens the game.
        box->BtnClickEvent(0);
        // The notice waits under the game.
        EXPECT_TRUE(box->IsShowIng());
        ASSERT_TRUE(w.hanzi->IsShowIng());
        EXPECT_EQ(w.hanzi->GameTime, 50);
        Play(w, c.tapped);
        {
            // The size of the mood change is drawn when the result is confirmed, so the script
            // wraps that click. A drawn 3 after a win gives 103, a drawn 2 after a loss gives 98.
            testsupport::ScriptedRandom draws({static_cast<double>(c.gain)});
            ASSERT_TRUE(w.Confirm());
        }
        EXPECT_FALSE(w.hanzi->IsShowIng());
        int delta = c.ok ? c.gain : -c.gain;
        EXPECT_EQ(w.player->GetPeoAttr(PeoAttr_xq), 100 + delta);
        std::string text = LgManager::GetEventLgById(c.ok ? 130 : 131) + "\n" +
                           DataEnum::PeoAttrChange(std::vector<PeoAttrInfo>{PeoAttrInfo(PeoAttr_xq, delta)});
        // The waiting notice is reused for the outcome, and the event ends only with a second OK.
        EXPECT_EQ(box->destext, text);
        EXPECT_FALSE(ev.IsDone);
        box->BtnClickEvent(0);
        EXPECT_TRUE(ev.IsDone);
        EXPECT_FALSE(box->IsShowIng());
    }
}

TEST(ShiLiCeShiEventTest, BackFromTheGameLeavesTheNoticeAndOkStartsAgain) {
    MiniGameWorld w;
    PopBoxUI* box = w.gm->PopBoxUI();
    ShiLiCeShiEvent ev(w.gdm->Day);
    ASSERT_TRUE(ev.Update(w.gdm->Day));
    box->BtnClickEvent(0);
    // Leaving through the back button reports no outcome: the notice keeps its first text, the
    // mood text never replaces it, and the event stays open, so the next OK can start the game
    // from its ready state.
    ASSERT_TRUE(w.t->Click("hanzigame/backbtn"));
    EXPECT_FALSE(w.hanzi->IsShowIng());
    EXPECT_TRUE(box->IsShowIng());
    EXPECT_EQ(box->destext, LgManager::GetEventLgById(129));
    EXPECT_FALSE(ev.IsDone);
    box->BtnClickEvent(0);
    EXPECT_TRUE(w.hanzi->IsShowIng());
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::ready);
}
