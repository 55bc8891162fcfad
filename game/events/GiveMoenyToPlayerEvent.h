#pragma once
// The welfare money offered for watching a rewarded video.
#include "ads/AdsManager.h"
#include "core/TempData.h"
#include "events/AdRewardGuard.h"
#include "events/GameEvent.h"

class GiveMoenyToPlayerEvent : public GameEvent {
public:
    explicit GiveMoenyToPlayerEvent(int beginTime);
    GiveMoenyToPlayerEvent() : GiveMoenyToPlayerEvent(0) {}

    TempData givemoney{true};

    bool Update(int day) override;
    // The offer: 0 watches a video for the money, 1 declines.
    int XunWenCallBack(int index);
    // Ends the event.
    int BoxClick(int index);
    // A watched video pays the money once and closes the box.
    void PlayAdsCallBack(PalyAdsInfo info);

    // The offer for these savings: a twentieth rounded down to thousands, at
    // least 100000, held in single precision.
    static int64_t OfferFor(int64_t savings);

private:
    AdRewardGuard ad_;
};
