#pragma once
// The rewarded video an event waits for. Every video is started through the
// guard, and its answer reaches the event only while the guard (a member of
// the event) is alive and still waits: an answer arriving after the event was
// destroyed, after a first video already paid, or after the player chose
// another answer does nothing. So an event grants its reward at most once,
// however many videos the player started.
#include <memory>

#include "ads/AdsManager.h"

class AdRewardGuard {
public:
    AdRewardGuard() = default;
    AdRewardGuard(const AdRewardGuard&) = delete;
    AdRewardGuard& operator=(const AdRewardGuard&) = delete;

    // Starts a video. The callback gets its answer while the guard waits; a
    // watched video (AdsState_playOk) ends the wait before the callback runs.
    void Play(PalyAdsDelegate callback);
    // The event no longer waits for a video (it was answered otherwise).
    void StopWaiting() { state_->waiting = false; }
    bool IsWaiting() const { return state_->waiting; }

private:
    struct State {
        bool waiting = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
