/*
 * Drives one unit through load, cache, show and close on the SDK. LoadVideo and ShowVideo each
 * hand the SDK a new listener, which reaches the unit through a shared slot that is null once the
 * unit is destroyed. The state they share is rewardVideoAdLoadSuccess: the cached callback sets
 * it, and showing or closing clears it. Callbacks that matter to a request go on through
 * LoadFinish; the others only write to the log or update that flag.
 */
#include "ads/RewardAdsCellInfo.h"

#include <map>

#include "ads/AdsManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"

namespace sdk = eng::ads;

// Listens to one load. It shares ownership of the slot, not of the unit, so an SDK that holds on
// to it does not keep the unit alive.
class RewardAdsCellInfo::RewardVideoAdListener : public sdk::RewardVideoLoadListener {
public:
    explicit RewardVideoAdListener(std::shared_ptr<RewardAdsCellInfo*> cell) : adsCellInfo(std::move(cell)) {}
    std::shared_ptr<RewardAdsCellInfo*> adsCellInfo;

    void OnError(int code, const std::string& message) override {
        RewardAdsCellInfo* cell = *adsCellInfo;
        if (!cell) return;
        // The text is built in full before LoadFinish, so nothing of the unit is needed after the
        // handler has run.
        std::string line = "rewardVideoAd load error: code=" + std::to_string(code) + " msg=" + message +
                           " id=" + cell->adsId;
        eng::Log::Error(line);
        cell->LoadFinish(AdsState_loadError);
        if (AdsManager::Instance) AdsManager::Instance->information += line + "\n";
    }
    // Loaded is not yet playable here: the unit counts as ready only from OnRewardVideoCached on.
    void OnRewardVideoAdLoad() override {
        if (RewardAdsCellInfo* cell = *adsCellInfo) eng::Log::Info("rewardVideoAd loaded: " + cell->adsId);
    }
    void OnRewardVideoCached() override {
        RewardAdsCellInfo* cell = *adsCellInfo;
        if (!cell) return;
        eng::Log::Info("rewardVideoAd video cached: " + cell->adsId);
        cell->rewardVideoAdLoadSuccess = true;
    }
};

class RewardAdsCellInfo::RewardAdInteractionListener : public sdk::RewardAdInteractionListener {
public:
    explicit RewardAdInteractionListener(std::shared_ptr<RewardAdsCellInfo*> cell) : adsCellInfo(std::move(cell)) {}
    std::shared_ptr<RewardAdsCellInfo*> adsCellInfo;

    void OnAdShow(const std::string& network, const std::string& ecpm) override {
        RewardAdsCellInfo* cell = *adsCellInfo;
        if (!cell) return;
        cell->rewardVideoAdLoadSuccess = false;
        eng::Log::Info("rewardVideoAd show: " + cell->adsId);
        eng::Log::Info("rewardVideoAd network: " + network + " ecpm: " + ecpm);
    }
    void OnRewardVerify(bool verified, int amount, const std::string& name) override {
        RewardAdsCellInfo* cell = *adsCellInfo;
        if (!cell) return;
        eng::Log::Info("rewardVideoAd reward verify: " + std::string(verified ? "true" : "false") + " amount=" +
                       std::to_string(amount) + " name=" + name);
        // An unverified reward raises no event, so it does not set isPlayOk in the service, and
        // the close alone does not count as a success.
        if (verified) cell->LoadFinish(AdsState_playOk);
    }
    void OnRewardVerifyFail() override { eng::Log::Info("rewardVideoAd reward verify failed"); }
    void OnAdClose() override {
        RewardAdsCellInfo* cell = *adsCellInfo;
        if (!cell) return;
        // Must come before LoadFinish: the service answers the close with Ready, which loads only
        // units whose IsReday is false. With the flag still set, no new video would be requested.
        cell->rewardVideoAdLoadSuccess = false;
        eng::Log::Info("rewardVideoAd close: " + cell->adsId);
        cell->LoadFinish(AdsState_close);
    }
    void OnShowFailed(int code, const std::string& message) override {
        RewardAdsCellInfo* cell = *adsCellInfo;
        if (!cell) return;
        eng::Log::Info("rewardVideoAd show failed: code=" + std::to_string(code) + " msg=" + message);
        cell->LoadFinish(AdsState_playError);
    }
    void OnVideoError(int code, const std::string& message) override {
        eng::Log::Error("rewardVideoAd video error: code=" + std::to_string(code) + " msg=" + message);
    }
    void OnVideoComplete() override { eng::Log::Info("rewardVideoAd complete"); }
    void OnSkippedVideo() override { eng::Log::Info("rewardVideoAd skipped"); }
    void OnAdVideoBarClick() override { eng::Log::Info("rewardVideoAd bar click"); }
};

RewardAdsCellInfo::RewardAdsCellInfo(AdsType _type, std::string _adsId)
    : AdsCellBaseInfo(_type, std::move(_adsId)), self_(std::make_shared<RewardAdsCellInfo*>(this)) {}

RewardAdsCellInfo::~RewardAdsCellInfo() { *self_ = nullptr; }

void RewardAdsCellInfo::Ready() {
    if (type == AdsType_rewardVideo) LoadVideo();
}

void RewardAdsCellInfo::Play() {
    if (type == AdsType_rewardVideo) ShowVideo();
}

void RewardAdsCellInfo::LoadVideo() {
    if (!mAdManager) mAdManager = sdk::RewardVideoSdk::GetAdManager();
    sdk::AdSlot slot;
    slot.codeId = adsId;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    // The bonus itself is up to the request's callback; the name and amount that reach
    // OnRewardVerify are only logged.
    slot.rewardName = "金币";
    slot.rewardAmount = 3;
    slot.userId = eng::Settings::Get().adUserId;
    slot.mediaExtra = "media_extra";
    slot.supportExpress = true;
    // Without an ad manager the option falls back to 0 and the load is still requested.
    slot.rewardVideoOption = mAdManager ? mAdManager->RewardVideoOption() : 0;
    auto listener = std::make_shared<RewardVideoAdListener>(self_);
    sdk::RewardVideoSdk::LoadRewardVideo(slot, listener);
}

void RewardAdsCellInfo::ShowVideo() {
    std::map<std::string, int> extra{{sdk::kSceneTypeKey, sdk::kSceneTypeGameFinish}};
    auto listener = std::make_shared<RewardAdInteractionListener>(self_);
    sdk::RewardVideoSdk::ShowRewardVideo(adsId, extra, listener);
    // Cleared without waiting for OnAdShow, so that a second PlayAds in between does not pick this
    // unit again.
    rewardVideoAdLoadSuccess = false;
}
