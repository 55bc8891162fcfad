#pragma once
// A rewarded-video ad unit on the ad SDK: loads and shows rewarded videos for
// one ad-unit id and turns the SDK's callbacks into the unit events
// AdsState_loadError, AdsState_playOk, AdsState_playError and AdsState_close.
#include <memory>
#include <string>

#include "ads/AdsCellBaseInfo.h"

namespace eng::ads {
class AdManager;
}

class RewardAdsCellInfo : public AdsCellBaseInfo {
public:
    RewardAdsCellInfo(AdsType _type, std::string _adsId);
    ~RewardAdsCellInfo() override;

    // The SDK's ad manager, fetched on first use and kept.
    eng::ads::AdManager* mAdManager = nullptr;
    // A video is cached and not yet shown.
    bool rewardVideoAdLoadSuccess = false;

    bool IsReday() override { return rewardVideoAdLoadSuccess; }
    void Ready() override;
    void Play() override;

    void LoadVideo();
    void ShowVideo();

    // The SDK's listeners; a new one is made for every load and every show.
    class RewardVideoAdListener;
    class RewardAdInteractionListener;

private:
    // Cleared when the unit goes away, so that late SDK callbacks find nobody.
    std::shared_ptr<RewardAdsCellInfo*> self_;
};
