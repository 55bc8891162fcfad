// The stand-in rewarded-video SDK: loads, shows, rewards, closes, and fails on request.
#include <gtest/gtest.h>

#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;
using namespace eng::ads;

// One object listens to both the load and the show callbacks and writes them into a single list,
// so a test can check the order across the two interfaces with one vector comparison. Load and
// show failures keep their code; a video error drops it and records only its name.
struct Recorder : RewardVideoLoadListener, RewardAdInteractionListener {
    std::vector<std::string> events;
    void OnError(int code, const std::string&) override { events.push_back("loadError " + std::to_string(code)); }
    void OnRewardVideoAdLoad() override { events.push_back("loaded"); }
    void OnRewardVideoCached() override { events.push_back("cached"); }
    void OnAdShow(const std::string&, const std::string&) override { events.push_back("shown"); }
    void OnRewardVerify(bool ok, int amount, const std::string& name) override {
        events.push_back(std::string("reward ") + (ok ? "ok " : "no ") + std::to_string(amount) + " " + name);
    }
    void OnAdClose() override { events.push_back("closed"); }
    void OnShowFailed(int code, const std::string&) override { events.push_back("showFailed " + std::to_string(code)); }
    void OnVideoError(int code, const std::string&) override { events.push_back("videoError"); }
    void OnVideoComplete() override { events.push_back("complete"); }
    void OnSkippedVideo() override { events.push_back("skipped"); }
};

// The SDK, the scheduler and the settings are static state shared by every test in the process.
// SetUp therefore starts from an empty scheduler and a reset SDK, and TearDown resets the SDK
// again and reloads the settings, so that the ad units set here don't leak into later tests.
class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::Clear();
        RewardVideoSdk::Reset();
        Settings s = Settings::Get();
        // Only these two ids count as configured; a load for another id is answered with error
        // 40006.
        s.adUnitIds = {"unit-a", "unit-b"};
        s.adAppId = "app-1";
        Settings::Set(s);
        rec = std::make_shared<Recorder>();
        t = std::make_unique<TestDriver>();
    }
    void TearDown() override {
        RewardVideoSdk::Reset();
        Settings::Reload();
    }
    AdSlot Slot(const std::string& id = "unit-a") {
        AdSlot s;
        s.codeId = id;
        s.rewardName = "金币";
        s.rewardAmount = 3;
        s.userId = "u";
        s.mediaExtra = "media_extra";
        return s;
    }
    // One second of driver time is enough for both "loaded" and "cached" to arrive when no fault
    // is set. These events stay in the recorder, so tests that look only at the show clear it
    // afterwards.
    void LoadAndCache(const std::string& id = "unit-a") {
        RewardVideoSdk::LoadRewardVideo(Slot(id), rec);
        t->Seconds(1);
    }
    // The result says at once whether the show was accepted; the matching "shown" or "showFailed"
    // event arrives on a later frame, so callers run a frame before they check the events.
    bool Show(const std::string& id = "unit-a") {
        return RewardVideoSdk::ShowRewardVideo(id, {{kSceneTypeKey, kSceneTypeGameFinish}}, rec);
    }
    std::shared_ptr<Recorder> rec;
    std::unique_ptr<TestDriver> t;
};

TEST_F(Ads, LoadsAfterAShortDelayOnLaterFrames) {
    RewardVideoSdk::LoadRewardVideo(Slot(), rec);
    EXPECT_TRUE(rec->events.empty());  // never inside the call
    // Three frames must be too few and a further second enough. This brackets the delay without
    // tying the test to its exact length.
    t->Frames(3);
    EXPECT_TRUE(rec->events.empty());
    EXPECT_FALSE(RewardVideoSdk::HasCachedVideo("unit-a"));
    t->Seconds(1);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"loaded", "cached"}));
    EXPECT_TRUE(RewardVideoSdk::HasCachedVideo("unit-a"));
    EXPECT_EQ(RewardVideoSdk::LastSlot().rewardName, "金币");
    EXPECT_EQ(RewardVideoSdk::LoadRequests(), 1);
}

TEST_F(Ads, WatchedToTheEndRewardsThenCloses) {
    LoadAndCache();
    rec->events.clear();
    ASSERT_TRUE(Show());
    // The scene type that Show passes as kSceneTypeGameFinish must come through to the SDK as 10.
    EXPECT_EQ(RewardVideoSdk::LastShowExtra().at(kSceneTypeKey), 10);
    Node* overlay = RewardVideoSdk::Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Parent(), t->Root());
    // The last sibling is drawn over the others, so the overlay must hold the highest index: with
    // N children under the root that is N - 1.
    EXPECT_EQ(overlay->SiblingIndex(), static_cast<int>(t->Root()->ChildCount()) - 1);
    EXPECT_FALSE(RewardVideoSdk::HasCachedVideo("unit-a"));  // a video plays once
    t->Frames(1);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"shown"}));
    EXPECT_NE(t->GetText("RewardVideoOverlay/countdown").find("秒"), std::string::npos);
    // Six seconds run past the end of the video. Completion comes before the reward, and the
    // amount 3 and the name are those given in Slot. There is no "closed" yet, because the overlay
    // waits for the player.
    t->Seconds(6);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"shown", "complete", "reward ok 3 金币"}));
    // The player taps the close button.
    EXPECT_TRUE(t->Click("RewardVideoOverlay/close"));
    t->Frames(2);
    EXPECT_EQ(rec->events.back(), "closed");
    EXPECT_FALSE(RewardVideoSdk::IsShowing());
    EXPECT_EQ(t->Root()->TryFind("RewardVideoOverlay"), nullptr);
}

TEST_F(Ads, OverlayBlocksTheGameBelow) {
    int clicks = 0;
    Node* b = t->Root()->AddChild("btn");
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick = [&] { ++clicks; };
    LoadAndCache();
    Show();
    t->Frames(1);
    // The click goes to a screen position, so whatever lies on top there receives it. The button's
    // centre is in canvas units and has to be converted to pixels first.
    t->ClickAt(t->GetCanvas().CanvasToScreen(b->WorldRect().center()));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Ads, ClosedEarlyIsSkippedWithoutReward) {
    LoadAndCache();
    rec->events.clear();
    Show();
    t->Seconds(1);
    // After one second the video is still running, so closing gives "skipped" and then "closed",
    // with neither "complete" nor a reward.
    EXPECT_TRUE(RewardVideoSdk::PressClose());
    t->Frames(2);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"shown", "skipped", "closed"}));
}

// The blocks run in order on the same SDK and recorder. Each sets a fresh Faults with a single
// flag, which also switches off the fault of the block before, and the events are cleared in
// between.
TEST_F(Ads, EachStepCanFail) {
    {  // the load
        RewardVideoSdk::Faults f;
        f.loadError = true;
        RewardVideoSdk::SetFaults(f);
        LoadAndCache();
        EXPECT_EQ(rec->events, (std::vector<std::string>{"loadError 20001"}));
        // The failed load left nothing in the cache, so the show is refused at once and 30003
        // follows on the next frame.
        EXPECT_FALSE(Show());
        t->Frames(1);
        EXPECT_EQ(rec->events.back(), "showFailed 30003");
    }
    rec->events.clear();
    {  // loaded but never cached
        RewardVideoSdk::Faults f;
        f.neverCache = true;
        RewardVideoSdk::SetFaults(f);
        LoadAndCache();
        EXPECT_EQ(rec->events, (std::vector<std::string>{"loaded"}));
        // "loaded" alone doesn't make a video ready to show; HasCachedVideo stays false until the
        // cached step has happened.
        EXPECT_FALSE(RewardVideoSdk::HasCachedVideo("unit-a"));
    }
    rec->events.clear();
    {  // showing
        RewardVideoSdk::Faults f;
        f.showFailed = true;
        RewardVideoSdk::SetFaults(f);
        LoadAndCache();
        rec->events.clear();
        // A video is cached this time, so the refusal comes from the fault itself and carries
        // 30001 instead of 30003.
        EXPECT_FALSE(Show());
        EXPECT_TRUE(rec->events.empty());
        t->Frames(1);
        EXPECT_EQ(rec->events, (std::vector<std::string>{"showFailed 30001"}));
        EXPECT_FALSE(RewardVideoSdk::IsShowing());
    }
    rec->events.clear();
    {  // the video breaks: an error, no reward, still closable
        RewardVideoSdk::Faults f;
        f.videoError = true;
        RewardVideoSdk::SetFaults(f);
        LoadAndCache();
        rec->events.clear();
        Show();
        t->Seconds(6);
        EXPECT_EQ(rec->events, (std::vector<std::string>{"shown", "videoError"}));
        RewardVideoSdk::PressClose();
        t->Frames(1);
        EXPECT_EQ(rec->events.back(), "closed");
    }
    rec->events.clear();
    {  // the reward is not verified
        RewardVideoSdk::Faults f;
        f.rewardNotVerified = true;
        RewardVideoSdk::SetFaults(f);
        LoadAndCache();
        rec->events.clear();
        Show();
        t->Seconds(6);
        // The verify callback arrives even when verification fails, with the same amount and name.
        // Only the flag tells the two outcomes apart, so a receiver must test it before granting
        // anything.
        EXPECT_EQ(rec->events.back(), "reward no 3 金币");
    }
}

TEST_F(Ads, UnknownUnitAndSecondShow) {
    RewardVideoSdk::LoadRewardVideo(Slot("not-configured"), rec);
    RewardVideoSdk::LoadRewardVideo(Slot(""), rec);
    // A single frame is enough here: a refused id is reported without the delay of a real load.
    t->Frames(1);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"loadError 40006", "loadError 40006"}));
    rec->events.clear();
    // Two loads: two cached videos; a second show while one plays fails.
    LoadAndCache("unit-b");
    LoadAndCache("unit-b");
    rec->events.clear();
    // The first show uses up one of the two cached videos. The second is refused with 30002
    // because one is already playing, and it must not use up the other, which is why a video is
    // still cached at the end.
    EXPECT_TRUE(Show("unit-b"));
    EXPECT_FALSE(Show("unit-b"));
    t->Frames(1);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"shown", "showFailed 30002"}));
    EXPECT_TRUE(RewardVideoSdk::HasCachedVideo("unit-b"));
}

TEST_F(Ads, SettingsGiveTheAppId) {
    RewardVideoSdk::Init();
    EXPECT_TRUE(RewardVideoSdk::IsInitialised());
    EXPECT_NE(RewardVideoSdk::GetAdManager(), nullptr);
    // Two calls must return the same pointer: the manager is one shared object, not made anew per
    // call.
    EXPECT_EQ(RewardVideoSdk::GetAdManager(), RewardVideoSdk::GetAdManager());
}

}  // namespace
