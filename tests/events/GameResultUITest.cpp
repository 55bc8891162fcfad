// The mini-games' result box: a win offers no retry, one retry per opening
// paid by a watched ad, a failed ad changes nothing, the answer is given once.
#include <gtest/gtest.h>

#include "core/LgManager.h"
#include "events/MiniGameWorld.h"
#include "support/ScriptedRandom.h"

namespace {

// Opens the spotting game with a counting callback and loses an attempt.
struct Opened {
    // A count rather than a flag, because the tests must tell one answer from two.
    int calls = 0;
    bool last = false;
};

// Needs the game in its ready state and leaves the result box open. The scripted draws put the odd
// cell at 3, so the tap on cell 4 loses.
void LoseOnce(MiniGameWorld& w) {
    {
        testsupport::ScriptedRandom draws({3, 0, 50});
        ASSERT_TRUE(w.t->Click("hanzigame/ready/box/startbtn"));
    }
    ASSERT_TRUE(w.t->Click("hanzigame/board/cells/cell4"));
    ASSERT_TRUE(w.box->IsShowIng());
}

// The callback holds a reference to o, so o must still exist whenever the game reports its result.
void Open(MiniGameWorld& w, Opened& o) {
    w.hanzi->Show();
    w.hanzi->gameEndCallback = [&o](bool ok) {
        ++o.calls;
        o.last = ok;
    };
}

PalyAdsInfo Finished(AdsState s) {
    PalyAdsInfo info;
    info.asdState = s;
    return info;
}

}  // namespace

TEST(GameResultUITest, AWinOffersNoRetry) {
    MiniGameWorld w;
    Opened o;
    Open(w, o);
    {
        testsupport::ScriptedRandom draws({3, 0, 50});
        ASSERT_TRUE(w.t->Click("hanzigame/ready/box/startbtn"));
    }
    ASSERT_TRUE(w.t->Click("hanzigame/board/cells/cell3"));
    EXPECT_EQ(w.box->TryNum, 1);
    EXPECT_FALSE(w.RetryOffered());
    EXPECT_TRUE(w.t->IsActive("gameresult/panel/result_sucess"));
    EXPECT_FALSE(w.t->IsActive("gameresult/panel/result_fail"));
    w.t->Frames(1);
    w.t->Screenshot("gameresult_win");
    // The box answers once, however often it is pressed.
    ASSERT_TRUE(w.Confirm());
    w.box->Result_SureClick();
    // After the confirm, neither a second press nor a late finished ad may reach the callback
    // again.
    w.box->TryAgain_PlayAdsCallBack(Finished(AdsState_playOk));
    EXPECT_EQ(o.calls, 1);
    EXPECT_TRUE(o.last);
    EXPECT_FALSE(w.box->IsShowIng());
}

TEST(GameResultUITest, LossRetryLossLeavesOnlyConfirm) {
    MiniGameWorld w;
    Opened o;
    Open(w, o);
    LoseOnce(w);
    EXPECT_TRUE(w.RetryOffered());
    EXPECT_TRUE(w.t->IsActive("gameresult/panel/result_fail"));
    w.t->Frames(1);
    w.t->Screenshot("gameresult_fail_retry");
    ASSERT_TRUE(w.TryAgain());  // no ad unit: watched at once, inside the request
    EXPECT_EQ(w.box->TryNum, 0);
    EXPECT_FALSE(w.box->IsShowIng());
    // The paid retry puts the game back to ready without reporting the loss; the callback waits
    // for the final answer.
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::ready);
    EXPECT_EQ(o.calls, 0);
    LoseOnce(w);
    EXPECT_FALSE(w.RetryOffered());
    w.t->Frames(1);
    w.t->Screenshot("gameresult_fail");
    ASSERT_TRUE(w.Confirm());
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.last);
    EXPECT_FALSE(w.hanzi->IsShowIng());
}

TEST(GameResultUITest, AFailedOrClosedAdChangesNothing) {
    MiniGameWorld w;
    Opened o;
    Open(w, o);
    LoseOnce(w);
    // Only a finished video pays for a retry. A loaded one does not count either, so the box, the
    // retry and the ended game stay as they were.
    for (AdsState s : {AdsState_loadError, AdsState_playError, AdsState_close, AdsState_loadOk}) {
        w.box->TryAgain_PlayAdsCallBack(Finished(s));
        EXPECT_TRUE(w.box->IsShowIng());
        EXPECT_EQ(w.box->TryNum, 1);
        EXPECT_TRUE(w.RetryOffered());
        EXPECT_EQ(w.hanzi->gamestate, SmallGameState::end);
    }
    EXPECT_EQ(o.calls, 0);
}

TEST(GameResultUITest, AnAdReportedFinishedTwiceGrantsOneRetry) {
    MiniGameWorld w;
    Opened o;
    Open(w, o);
    LoseOnce(w);
    w.box->TryAgain_PlayAdsCallBack(Finished(AdsState_playOk));
    EXPECT_EQ(w.box->TryNum, 0);
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::ready);
    // The same video reported again, in ready and after the next loss.
    w.box->TryAgain_PlayAdsCallBack(Finished(AdsState_playOk));
    EXPECT_EQ(w.box->TryNum, 0);
    LoseOnce(w);
    // The retry is already spent, so a repeated report can neither take TryNum below 0 nor restart
    // the game.
    w.box->TryAgain_PlayAdsCallBack(Finished(AdsState_playOk));
    EXPECT_EQ(w.box->TryNum, 0);
    EXPECT_TRUE(w.box->IsShowIng());
    EXPECT_EQ(w.hanzi->gamestate, SmallGameState::end);
    // Pressing retry with none left must leave the box open, since confirm is then the only way to
    // an answer.
    w.box->Rssult_TryAgainClick();
    EXPECT_TRUE(w.box->IsShowIng());
    EXPECT_EQ(o.calls, 0);
}

TEST(GameResultUITest, OpeningAGameGivesOneRetryAgain) {
    MiniGameWorld w;
    Opened o;
    Open(w, o);
    LoseOnce(w);
    ASSERT_TRUE(w.TryAgain());
    EXPECT_EQ(w.box->TryNum, 0);
    w.hanzi->BackClick();
    // Both games use the same box, so opening the other one restores the retry and clears the
    // outcome.
    w.taotuo->Show();
    EXPECT_EQ(w.box->TryNum, 1);
    EXPECT_FALSE(w.box->IsSuccess);
}
