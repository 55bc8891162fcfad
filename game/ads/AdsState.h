#pragma once
// An ad unit's event, and the result of a rewarded-video request.
enum AdsState : int {
    AdsState_loadOk = 0,     // what callers put into a new request; never raised by a unit
    AdsState_loadError = 1,  // a video failed to load
    AdsState_playOk = 2,     // the reward was confirmed; as a result: grant the bonus
    AdsState_playError = 3,  // the video failed to show
    AdsState_close = 4,      // the video was closed
};

// The kind of ad of a unit; the game creates rewarded-video units only.
enum AdsType : int {
    AdsType_fullScreenVideoAd = 0,
    AdsType_rewardVideo = 1,
    AdsType_splashAd = 2,
    AdsType_banner = 3,
};
