// The rewarded-ad service: start-up, the course of a request, the SDK failing
// at each step, replaced requests and finishing each request at most once.
#include <gtest/gtest.h>

#include "AdsTestEnv.h"
#include "core/LgManager.h"
#include "ui/PopBoxUI.h"

namespace {

// Wraps every unit's event callback to note when each event arrived.
struct EventTap {
    struct Seen { AdsState state; int frame; };
    std::vector<Seen> seen;
    int frame = 0;
    std::function<void(AdsState)> after;  // runs right after the service handled an event
    explicit EventTap(AdsManager& ads) {
        for (auto& cell : ads.adsCellInfoList) {
            cell->myloadPlayEvent = [this, &ads](AdsCellBaseInfo* c, AdsState s) {
                seen.push_back({s, frame});
                ads.AdsLoadPlayEvent(c, s);
                if (after) after(s);
            };
        }
    }
    int FrameOf(AdsState s) const {
        for (const auto& e : seen)
            if (e.state == s) return e.frame;
        return -1;
    }
};

}  // namespace

TEST(AdsManager, StartAsksThePermissionsAndMakesOneUnitPerRewardId) {
    eng::LogCapture log;
    AdsTestEnv env({"first-id", "second-id"});
    EXPECT_EQ(AdsManager::Instance, env.ads.get());
    EXPECT_EQ(AdsManager::adsappid, "app-test");
    ASSERT_EQ(env.ads->adsCellInfoList.size(), 2u);
    EXPECT_EQ(env.Unit(0)->adsId, "first-id");
    EXPECT_EQ(env.Unit(1)->adsId, "second-id");
    EXPECT_EQ(env.Unit(0)->type, AdsType_rewardVideo);
    EXPECT_TRUE(log.Contains("init ads"));
    // The four permissions, in order; nothing is loaded yet.
    std::vector<size_t> at;
    for (const char* p : AdsManager::Permissions()) {
        size_t found = log.lines().size();
        for (size_t i = 0; i < log.lines().size(); ++i)
            if (log.lines()[i].find(p) != std::string::npos) { found = i; break; }
        ASSERT_LT(found, log.lines().size()) << p;
        at.push_back(found);
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), 0);
}

TEST(AdsManager, WithoutALoadedVideoTheRequestSucceedsBeforePlayAdsReturns) {
    AdsTestEnv env;
    CallbackLog cb;
    env.ads->PlayAds(cb.Request());
    ASSERT_EQ(cb.calls.size(), 1u);
    EXPECT_EQ(cb.calls[0].asdState, AdsState_playOk);
    EXPECT_EQ(env.AchievementCount(), 1);
    EXPECT_EQ(env.TaskCount(), 1);
    EXPECT_FALSE(env.Toast()->IsShowIng());
    // Every unit was asked to load.
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), 2);
    env.driver->Frames(5);
    EXPECT_EQ(cb.calls.size(), 1u);
}

TEST(AdsManager, ARewardedCloseFinishesOnTheNextFrame) {
    AdsTestEnv env;
    env.LoadAll();
    ASSERT_TRUE(env.Unit(0)->IsReday());
    ASSERT_TRUE(env.Unit(1)->IsReday());
    EventTap tap(*env.ads);
    CallbackLog cb;
    env.ads->PlayAds(cb.Request());
    // The first ready unit plays.
    EXPECT_FALSE(env.Unit(0)->IsReday());
    EXPECT_TRUE(env.Unit(1)->IsReday());
    EXPECT_TRUE(cb.calls.empty());
    env.WatchToTheEnd();
    EXPECT_EQ(tap.FrameOf(AdsState_playOk) >= 0, true);
    EXPECT_TRUE(cb.calls.empty());  // waits for the close
    int loadsBefore = eng::ads::RewardVideoSdk::LoadRequests();
    ASSERT_TRUE(eng::ads::RewardVideoSdk::PressClose());
    int callbackFrame = -1;
    for (int i = 0; i < 10 && callbackFrame < 0; ++i) {
        ++tap.frame;
        env.driver->Frames(1);
        if (!cb.calls.empty()) callbackFrame = tap.frame;
    }
    ASSERT_GE(tap.FrameOf(AdsState_close), 0);
    EXPECT_EQ(callbackFrame, tap.FrameOf(AdsState_close) + 1);
    ASSERT_EQ(cb.calls.size(), 1u);
    EXPECT_EQ(cb.calls[0].asdState, AdsState_playOk);
    EXPECT_TRUE(cb.calls[0].isPlayOk);
    EXPECT_EQ(env.AchievementCount(), 1);
    EXPECT_EQ(env.TaskCount(), 1);
    EXPECT_FALSE(env.Toast()->IsShowIng());
    // Only the unit that played is asked to load again.
    EXPECT_EQ(eng::ads::RewardVideoSdk::LoadRequests(), loadsBefore + 1);
}

// The SDK failing at each step, and the player closing early.
TEST(AdsManager, StateTableWithTheSdkFailingAtEachStep) {
    using Faults = eng::ads::RewardVideoSdk::Faults;
    struct Case {
        const char* name;
        Faults faults;
        bool closeEarly;        // the player closes before the countdown ends
        bool expectCallback;
        AdsState expectState;
        int expectCount;
        bool expectToast;
    };
    Faults loadError; loadError.loadError = true;
    Faults neverCache; neverCache.neverCache = true;
    Faults showFailed; showFailed.showFailed = true;
    Faults videoError; videoError.videoError = true;
    Faults notVerified; notVerified.rewardNotVerified = true;
    const Case cases[] = {
        {"plays", Faults{}, false, true, AdsState_playOk, 1, false},
        {"closed early", Faults{}, true, false, AdsState_loadOk, 0, false},
        // No video could be loaded: the request succeeds at once.
        {"load error", loadError, false, true, AdsState_playOk, 1, false},
        {"never cached", neverCache, false, true, AdsState_playOk, 1, false},
        {"show failed", showFailed, false, true, AdsState_playError, 0, true},
        {"video error", videoError, false, false, AdsState_loadOk, 0, false},
        {"reward not verified", notVerified, false, false, AdsState_loadOk, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestEnv env({"unit-a", "unit-b"}, c.faults);
        env.LoadAll();
        // The usual caller: a box whose button starts the video and stays
        // open; the ad callback closes it only after a played video.
        CallbackLog cb;
        PopBoxUI* box = GameManager::Instance->PopBoxUI();
        PopBoxInfo ask("");
        ask.des = "看视频领取奖励？";
        ask.btnTitle[0] = "看视频";
        ask.btnTitle[1] = "取  消";
        ask.onClickEvent = [&](int k) {
            if (k != 0) return 0;
            PalyAdsInfo req = cb.Request();
            req.palyAdsCallBack = [&cb, box](PalyAdsInfo r) {
                cb.calls.push_back(r);
                if (r.asdState == AdsState_playOk) box->Hide();
            };
            env.ads->PlayAds(req);
            return 1;
        };
        box->Show(ask);
        box->BtnClickEvent(0);
        if (c.closeEarly) {
            env.driver->Seconds(1.0);
        } else {
            env.WatchToTheEnd();
        }
        eng::ads::RewardVideoSdk::PressClose();
        env.driver->Frames(10);
        ASSERT_EQ(cb.calls.size(), c.expectCallback ? 1u : 0u);
        if (c.expectCallback) {
            EXPECT_EQ(cb.calls[0].asdState, c.expectState);
        }
        EXPECT_EQ(env.AchievementCount(), c.expectCount);
        EXPECT_EQ(env.TaskCount(), c.expectCount);
        // The error toast, if any, was shown (it may have timed out since).
        EXPECT_EQ(env.Toast()->desText, c.expectToast ? "广告播放失败，请重新重试" : "");
        // A failed try at any step leaves the box open for another one.
        EXPECT_EQ(box->IsShowIng(), !(c.expectCallback && c.expectState == AdsState_playOk));
        // No video is left on the screen.
        EXPECT_FALSE(eng::ads::RewardVideoSdk::IsShowing());
    }
}

TEST(AdsManager, ALoadErrorIsOnlyLogged) {
    eng::ads::RewardVideoSdk::Faults f;
    f.loadError = true;
    eng::LogCapture log;
    AdsTestEnv env({"unit-a", "unit-b"}, f);
    CallbackLog cb;
    env.LoadAll();
    EXPECT_TRUE(log.Contains("！！！！加载广告错误"));
    EXPECT_NE(env.ads->information.find("unit-a"), std::string::npos);
    EXPECT_NE(env.ads->information.find("unit-b"), std::string::npos);
    EXPECT_FALSE(env.Unit(0)->IsReday());
    EXPECT_FALSE(env.Toast()->IsShowIng());
    EXPECT_TRUE(cb.calls.empty());
}

TEST(AdsManager, ASecondRequestWhileAVideoShowsReplacesTheFirst) {
    AdsTestEnv env;
    env.LoadAll();
    CallbackLog first, second;
    env.ads->PlayAds(first.Request());
    env.driver->Seconds(1.0);
    ASSERT_TRUE(eng::ads::RewardVideoSdk::IsShowing());
    // No other unit has a video: the second request is done at once.
    env.Unit(1)->rewardVideoAdLoadSuccess = false;
    env.ads->PlayAds(second.Request());
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(second.calls[0].asdState, AdsState_playOk);
    // The showing video's reward and close then find the current request
    // finished: neither request is called (again), nothing more is counted.
    env.WatchToTheEnd();
    eng::ads::RewardVideoSdk::PressClose();
    env.driver->Frames(10);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(env.AchievementCount(), 1);
    EXPECT_EQ(env.TaskCount(), 1);
}

// A new request in the frame between a rewarded close and its delayed finish:
// each request is finished, and called back, once.
TEST(AdsManager, ARequestBetweenACloseAndItsFinishDoesNotPayTwice) {
    struct Case { const char* name; bool otherUnitReady; };
    for (const Case& c : {Case{"new request finishes at once", false}, Case{"new request plays", true}}) {
        SCOPED_TRACE(c.name);
        AdsTestEnv env;
        env.LoadAll();
        EventTap tap(*env.ads);
        CallbackLog a, b;
        env.ads->PlayAds(a.Request());
        if (!c.otherUnitReady) env.Unit(1)->rewardVideoAdLoadSuccess = false;
        env.WatchToTheEnd();
        bool started = false;
        tap.after = [&](AdsState s) {
            if (s == AdsState_close && !started) {
                started = true;
                env.ads->PlayAds(b.Request());
            }
        };
        eng::ads::RewardVideoSdk::PressClose();
        env.driver->Frames(10);
        ASSERT_TRUE(started);
        // The watched video pays its own request once.
        ASSERT_EQ(a.calls.size(), 1u);
        EXPECT_EQ(a.calls[0].asdState, AdsState_playOk);
        if (c.otherUnitReady) {
            // The new request is showing unit b's video and waits for it.
            EXPECT_TRUE(b.calls.empty());
            EXPECT_EQ(env.AchievementCount(), 1);
            env.WatchToTheEnd();
            tap.after = nullptr;
            eng::ads::RewardVideoSdk::PressClose();
            env.driver->Frames(10);
        }
        ASSERT_EQ(b.calls.size(), 1u);
        EXPECT_EQ(b.calls[0].asdState, AdsState_playOk);
        EXPECT_EQ(env.AchievementCount(), 2);
        EXPECT_EQ(env.TaskCount(), 2);
        env.driver->Frames(30);
        EXPECT_EQ(a.calls.size(), 1u);
        EXPECT_EQ(b.calls.size(), 1u);
    }
}

TEST(AdsManager, AFailedShowThatIsAlsoClosedFinishesOnce) {
    // Reward confirmed, then the SDK also reports a show failure and a close:
    // the request is decided by the first of them and called back once.
    AdsTestEnv env;
    env.LoadAll();
    CallbackLog cb;
    env.ads->PlayAds(cb.Request());
    AdsCellBaseInfo* unit = env.Unit(0);
    env.ads->AdsLoadPlayEvent(unit, AdsState_playOk);
    env.ads->AdsLoadPlayEvent(unit, AdsState_playError);
    env.ads->AdsLoadPlayEvent(unit, AdsState_close);
    env.driver->Frames(5);
    ASSERT_EQ(cb.calls.size(), 1u);
    EXPECT_EQ(cb.calls[0].asdState, AdsState_playError);
    EXPECT_EQ(env.AchievementCount(), 0);
}

TEST(AdsManager, PlayAdsFinishWithoutARequestCallsNobody) {
    AdsTestEnv env;
    env.ads->PlayAdsFinish();
    env.ads->AdsLoadPlayEvent(nullptr, AdsState_close);
    env.driver->Frames(3);
    EXPECT_EQ(env.AchievementCount(), 0);
    EXPECT_FALSE(env.Toast()->IsShowIng());
}
