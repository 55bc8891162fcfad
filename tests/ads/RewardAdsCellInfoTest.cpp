// The reward ad unit on the stand-in SDK: what a load asks for, the loaded
// flag, and the SDK callbacks turned into unit events.
#include <gtest/gtest.h>

#include "AdsTestEnv.h"

namespace {

// Holds one unit that the service doesn't know. Its handler only records events, so no request is
// decided and load counts come from this unit alone. env is declared before unit, so the SDK is
// reset before the unit exists and the environment outlives it. The handler captures this, so a
// fixture must not be copied or moved.
struct UnitFixture {
    explicit UnitFixture(AdsType type = AdsType_rewardVideo, eng::ads::RewardVideoSdk::Faults f = {})
        : env(std::vector<std::string>{}, f), unit(type, "unit-x") {
        unit.myloadPlayEvent = [this](AdsCellBaseInfo* c, AdsState s) {
            EXPECT_EQ(c, &unit);
            events.push_back(s);
        };
    }
    AdsTestEnv env;  // no units of the service's own
    RewardAdsCellInfo unit;
    std::vector<AdsState> events;
};

}  // namespace

TEST(RewardAdsCellInfo, ALoadAsksForTheRewardSlotOfTheUnit) {
    UnitFixture f;
    f.unit.Ready();
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), 1);
    const eng::ads::AdSlot& slot = eng::ads::RewardVideoSdk::LastSlot();
    // The id comes from the unit's constructor, while userId further down comes from the settings
    // that AdsTestEnv wrote.
    EXPECT_EQ(slot.codeId, "unit-x");
    EXPECT_EQ(slot.imageWidth, 1080);
    EXPECT_EQ(slot.imageHeight, 1920);
    EXPECT_EQ(slot.rewardName, "金币");
    EXPECT_EQ(slot.rewardAmount, 3);
    EXPECT_EQ(slot.userId, "user-test");
    EXPECT_EQ(slot.mediaExtra, "media_extra");
    EXPECT_TRUE(slot.supportExpress);
    EXPECT_EQ(slot.rewardVideoOption, eng::ads::RewardVideoSdk::GetAdManager()->RewardVideoOption());
    EXPECT_EQ(f.unit.mAdManager, eng::ads::RewardVideoSdk::GetAdManager());
}

TEST(RewardAdsCellInfo, TwoReadyCallsAskForTwoLoadsAndEitherMakesItReady) {
    UnitFixture f;
    f.unit.Ready();
    f.unit.Ready();
    // The second call is not merged with the pending first one. No frame has run yet, so neither
    // load can have arrived and the unit is still not ready.
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), 2);
    EXPECT_FALSE(f.unit.IsReday());
    f.env.driver->Seconds(eng::ads::RewardVideoSdk::GetFaults().loadDelay + 0.2);
    EXPECT_TRUE(f.unit.IsReday());
    // A finished load raises no event of its own.
    EXPECT_TRUE(f.events.empty());
}

TEST(RewardAdsCellInfo, PlayingClearsTheFlagAtOnceAndShowsAsAGameEndReward) {
    UnitFixture f;
    f.unit.Ready();
    f.env.driver->Seconds(1.0);
    ASSERT_TRUE(f.unit.IsReday());
    f.unit.Play();
    EXPECT_FALSE(f.unit.IsReday());  // a second request this frame finds it not ready
    EXPECT_EQ(eng::ads::RewardVideoSdk::ShowRequests(), 1);
    const auto& extra = eng::ads::RewardVideoSdk::LastShowExtra();
    // Asserted before the at() below, which would throw on a missing key instead of failing the
    // test cleanly.
    ASSERT_EQ(extra.count(eng::ads::kSceneTypeKey), 1u);
    EXPECT_EQ(extra.at(eng::ads::kSceneTypeKey), 10);
}

TEST(RewardAdsCellInfo, EventsOfAShow) {
    using Faults = eng::ads::RewardVideoSdk::Faults;
    Faults showFailed; showFailed.showFailed = true;
    Faults notVerified; notVerified.rewardNotVerified = true;
    Faults videoError; videoError.videoError = true;
    // The whole event list is compared, so a repeated, extra or swapped event fails as well. A
    // close with no AdsState_playOk before it is what an unpaid show looks like, whatever the
    // cause.
    struct Case { const char* name; Faults faults; bool watch; std::vector<AdsState> events; };
    const Case cases[] = {
        {"verified, then closed", Faults{}, true, {AdsState_playOk, AdsState_close}},
        {"closed early", Faults{}, false, {AdsState_close}},
        {"not verified", notVerified, true, {AdsState_close}},
        {"video error", videoError, true, {AdsState_close}},
        {"show failed", showFailed, true, {AdsState_playError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitFixture f(AdsType_rewardVideo, c.faults);
        f.unit.Ready();
        f.env.driver->Seconds(1.0);
        ASSERT_TRUE(f.unit.IsReday());
        f.unit.Play();
        // Cases with watch set run past the countdown by 0.3 seconds; "closed early" presses close
        // after 1 second.
        f.env.driver->Seconds(c.watch ? c.faults.videoSeconds + 0.3 : 1.0);
        // Pressed in the "show failed" case too, where it must add no close event after the
        // AdsState_playError.
        eng::ads::RewardVideoSdk::PressClose();
        f.env.driver->Frames(5);
        EXPECT_EQ(f.events, c.events);
        EXPECT_FALSE(f.unit.IsReday());
    }
}

TEST(RewardAdsCellInfo, ALoadFailureReportsLoadErrorAndIsLogged) {
    eng::ads::RewardVideoSdk::Faults faults;
    faults.loadError = true;
    eng::LogCapture log;
    UnitFixture f(AdsType_rewardVideo, faults);
    f.unit.Ready();
    f.env.driver->Seconds(1.0);
    EXPECT_EQ(f.events, std::vector<AdsState>{AdsState_loadError});
    EXPECT_FALSE(f.unit.IsReday());
    ASSERT_FALSE(log.errors().empty());
    bool found = false;
    // The code and the unit id must stand in the same error line; other error lines may come
    // before or after it.
    for (const auto& e : log.errors())
        found = found || (e.find("20001") != std::string::npos && e.find("unit-x") != std::string::npos);
    EXPECT_TRUE(found);
    // The fixture's handler passes nothing on to the service, so the id gets into this text by a
    // way other than the event.
    EXPECT_NE(f.env.ads->information.find("unit-x"), std::string::npos);
}

TEST(RewardAdsCellInfo, OtherKindsOfAdNeitherLoadNorPlay) {
    for (AdsType t : {AdsType_fullScreenVideoAd, AdsType_splashAd, AdsType_banner}) {
        // A new fixture for each type resets the SDK, so the counts of 0 below belong to this type
        // alone.
        UnitFixture f(t);
        f.unit.Ready();
        f.env.driver->Seconds(1.0);
        f.unit.Play();
        f.env.driver->Frames(3);
        EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), 0);
        EXPECT_EQ(eng::ads::RewardVideoSdk::ShowRequests(), 0);
        EXPECT_FALSE(f.unit.IsReday());
        EXPECT_TRUE(f.events.empty());
    }
}

TEST(RewardAdsCellInfo, LateCallbacksAfterTheUnitIsGoneFindNobody) {
    AdsTestEnv env(std::vector<std::string>{});
    {
        RewardAdsCellInfo unit(AdsType_rewardVideo, "unit-gone");
        unit.myloadPlayEvent = [](AdsCellBaseInfo*, AdsState) { ADD_FAILURE() << "event after destruction"; };
        // The unit is destroyed at the end of this block with its load still pending. The load
        // then comes back during the second run below, where env is alive but the unit is not.
        unit.Ready();
    }
    env.driver->Seconds(1.0);
}
