#pragma once
// The rewarded-video service. A caller hands it a request with a callback;
// it plays the first ad unit that has a video loaded, follows that unit's
// events and finishes the request: a successful view counts toward the daily
// tasks and achievements, a failed one shows an error toast, and the callback
// gets the final state. Callers grant their bonus only on AdsState_playOk.
//
// Every request is finished, and its callback called, at most once.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsCellBaseInfo.h"
#include "ads/AdsState.h"

struct PalyAdsInfo;
// Gets a copy of the finished request.
using PalyAdsDelegate = std::function<void(PalyAdsInfo info)>;

// A rewarded-video request and its result (a value, copied when passed).
struct PalyAdsInfo {
    AdsState asdState = AdsState_loadOk;  // the result; callers set AdsState_loadOk
    std::string tempData;                 // free text for the caller
    PalyAdsDelegate palyAdsCallBack;      // the caller's callback, or none
    bool isPlayOk = false;                // the reward of the request in progress was confirmed
};

class AdsManager {
public:
    static AdsManager* Instance;
    // The ad SDK's app id (a setting).
    static std::string adsappid;

    // Takes the app id and the two reward ad-unit ids from the settings.
    AdsManager();
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    std::array<std::string, 2> rewardcodeIdStr;
    // The request in progress (the last one started).
    PalyAdsInfo palyAdsInfo;
    // One unit per reward id, in the order of rewardcodeIdStr.
    std::vector<std::unique_ptr<AdsCellBaseInfo>> adsCellInfoList;
    // Load-error lines of the units (a diagnostic text).
    std::string information;

    // When the scene starts: the permissions, then one unit per reward id.
    void Start();

    // Starts a rewarded video for the request; the result comes through its
    // callback, at once (no video loaded: AdsState_playOk), on a later frame,
    // or never (the video was closed before the reward).
    void PlayAds(const PalyAdsInfo& info);
    // Asks every unit that has no video to load one.
    void Ready();
    // The units' event handler.
    void AdsLoadPlayEvent(AdsCellBaseInfo* cellInfo, AdsState state);
    // Finishes the request in progress on the next frame.
    void AdsFinishEvent_zixiancheng();
    // Finishes the request in progress now.
    void PlayAdsFinish();

    static void GetPremission();
    static const std::array<const char*, 4>& Permissions();

private:
    // One request as the service follows it: its record and whether it was
    // finished already (shared with a delayed finish of it).
    struct Request {
        PalyAdsInfo info;
        std::shared_ptr<bool> finished;
    };
    void Finish(const Request& req);

    std::shared_ptr<bool> curFinished_;
    // Cleared when the service goes away, so that a delayed finish finds nobody.
    std::shared_ptr<AdsManager*> self_;
};
