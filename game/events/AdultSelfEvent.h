#pragma once
// The player's coming of age: a gift for watching a rewarded video.
#include "ads/AdsManager.h"
#include "core/TempData.h"
#include "events/AdRewardGuard.h"
#include "events/GameEvent.h"

class AdultSelfEvent : public GameEvent {
public:
    explicit AdultSelfEvent(int beginTime);
    AdultSelfEvent() : AdultSelfEvent(0) {}

    TempData addm{true};

    bool Update(int day) override;
    // 0 watches a video for the gift; any other button declines.
    int XunWenCallBack(int index);
    // A watched video pays the gift once and closes the box.
    void PlayAdsCallBack(PalyAdsInfo info);

    // The gift for these savings: a thousand per ten thousand saved, at least
    // 131452, held in single precision (large gifts carry its rounding).
    static int64_t GiftFor(int64_t savings);

private:
    AdRewardGuard ad_;
};
