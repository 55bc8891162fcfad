#pragma once
// Base of an ad unit: one ad-unit id of the ad SDK and whether a video is
// loaded. A unit reports its events to the rewarded-ad service through
// myloadPlayEvent.
#include <functional>
#include <string>

#include "ads/AdsState.h"

class AdsCellBaseInfo {
public:
    using MyDelegate = std::function<void(AdsCellBaseInfo* cellInfo, AdsState state)>;

    AdsCellBaseInfo() = default;
    AdsCellBaseInfo(AdsType _type, std::string _adsId) : type(_type), adsId(std::move(_adsId)) {}
    virtual ~AdsCellBaseInfo() = default;
    AdsCellBaseInfo(const AdsCellBaseInfo&) = delete;
    AdsCellBaseInfo& operator=(const AdsCellBaseInfo&) = delete;

    MyDelegate myloadPlayEvent;
    bool IsRedayIng = false;  // nothing decides on it
    AdsType type = AdsType_rewardVideo;
    std::string adsId;
    int ShowType = 0;  // nothing decides on it

    // Whether a video is loaded and can be shown.
    virtual bool IsReday() { return false; }
    // Starts loading a video.
    virtual void Ready() {}
    // Shows the loaded video.
    virtual void Play() {}
    // Reports an event to the service.
    void LoadFinish(AdsState adsState);
    virtual void DisposeAds() {}
};
