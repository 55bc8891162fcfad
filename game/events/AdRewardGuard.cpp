/*
 * Starts rewarded videos whose answers hold the guard's state only weakly, so a late answer cannot
 * keep it alive.
 */
#include "events/AdRewardGuard.h"

#include <utility>

void AdRewardGuard::Play(PalyAdsDelegate callback) {
    state_->waiting = true;
    PalyAdsInfo info;
    info.asdState = AdsState_loadOk;
    info.isPlayOk = false;
    std::weak_ptr<State> weak = state_;
    info.palyAdsCallBack = [weak, cb = std::move(callback)](PalyAdsInfo result) {
        std::shared_ptr<State> s = weak.lock();
        if (!s || !s->waiting) return;
        // Other results leave the wait on, so another video can still pay.
        if (result.asdState == AdsState_playOk) s->waiting = false;
        if (cb) cb(result);
    };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
}
