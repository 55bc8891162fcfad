#pragma once
// The rewarded-video SDK of this desktop build: a stand-in for the phone's ad
// mediation SDK. It "loads" a video after a short delay and shows it as a
// full-screen overlay on the main canvas with a countdown and a close button.
// Every callback runs on the game thread from the frame loop (the scheduler),
// never inside the call that caused it.
//
// Unit ids, the app id and the user id come from eng::Settings (adUnitIds,
// adAppId, adUserId). Tests make any step fail with SetFaults.
#include <map>
#include <memory>
#include <string>

namespace eng {
class Node;
}

namespace eng::ads {

// What a load asks for.
struct AdSlot {
    std::string codeId;           // the ad-unit id
    int imageWidth = 1080;        // accepted image size
    int imageHeight = 1920;
    std::string rewardName;       // "金币"
    int rewardAmount = 0;         // 3
    std::string userId;           // the deployment's user id
    std::string mediaExtra;       // "media_extra"
    bool supportExpress = true;   // express ads where the network has them
    int rewardVideoOption = 0;    // the option object of the ad manager (an id here)
};

// Receives the outcome of one load.
class RewardVideoLoadListener {
public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) {}
    virtual void OnRewardVideoAdLoad() {}
    virtual void OnRewardVideoCached() {}
};

// Receives what happens while a video shows.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    // The serving network's name and the eCPM text, for the log.
    virtual void OnAdShow(const std::string& network, const std::string& ecpm) {}
    virtual void OnRewardVerify(bool verified, int amount, const std::string& name) {}
    virtual void OnRewardVerifyFail() {}
    virtual void OnAdClose() {}
    virtual void OnShowFailed(int code, const std::string& message) {}
    virtual void OnVideoError(int code, const std::string& message) {}
    virtual void OnVideoComplete() {}
    virtual void OnSkippedVideo() {}
    virtual void OnAdVideoBarClick() {}
};

// The scene type key of the show information and its value for rewards at
// the end of a game.
inline constexpr const char* kSceneTypeKey = "scene_type";
inline constexpr int kSceneTypeGameFinish = 10;

// The SDK's ad manager: supplies the reward-video option object.
class AdManager {
public:
    int RewardVideoOption() const { return 1; }
};

class RewardVideoSdk {
public:
    // Set-up with the settings' app id (idempotent). The SDK works without it.
    static void Init();
    static bool IsInitialised();
    static const std::string& AppId();
    // The ad manager (the same object every time).
    static AdManager* GetAdManager();

    // Starts loading a video for the slot; the listener hears OnError, or
    // OnRewardVideoAdLoad then OnRewardVideoCached, after loadDelay seconds.
    // Several loads may run at once. An empty codeId fails with code 40006.
    static void LoadRewardVideo(const AdSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener);
    // Shows the loaded video of that unit: a full-screen overlay on the main
    // canvas. The listener hears OnAdShow, then after the countdown
    // OnVideoComplete and OnRewardVerify; the close button gives OnAdClose
    // (closing before the end gives OnSkippedVideo first and no reward).
    // Without a cached video (or with no canvas) the listener hears
    // OnShowFailed. Returns false in that case.
    static bool ShowRewardVideo(const std::string& codeId, const std::map<std::string, int>& extra,
                                std::shared_ptr<RewardAdInteractionListener> listener);
    // Whether a cached video waits for that unit.
    static bool HasCachedVideo(const std::string& codeId);
    static bool IsShowing();
    // The overlay node while a video shows (nullptr otherwise).
    static Node* Overlay();
    // Presses the overlay's close button (tests; the player clicks it).
    static bool PressClose();

    // Tests: make steps fail, and set the timings.
    struct Faults {
        bool loadError = false;       // the load fails: OnError(code 20001)
        bool neverCache = false;      // loaded but never cached
        bool showFailed = false;      // showing fails: OnShowFailed(code 30001)
        bool videoError = false;      // the video breaks while playing: OnVideoError, then closable
        bool rewardNotVerified = false;  // the countdown ends with OnRewardVerify(false)
        float loadDelay = 0.5f;       // seconds from load to loaded and cached
        float videoSeconds = 5.0f;    // length of the countdown
    };
    static void SetFaults(const Faults& faults);
    static const Faults& GetFaults();
    // Forgets cached videos, pending loads and an open overlay (tests).
    static void Reset();
    // Counters (tests).
    static int LoadRequests();
    static int ShowRequests();
    static const AdSlot& LastSlot();
    static const std::map<std::string, int>& LastShowExtra();
};

}  // namespace eng::ads
