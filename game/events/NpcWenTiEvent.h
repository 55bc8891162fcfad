#pragma once
// A young relative asks a homework question.
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "events/AdRewardGuard.h"
#include "events/GameEvent.h"
#include "school/KaoShiInfo.h"

class PeopleInfo;

class NpcWenTiEvent : public GameEvent {
public:
    NpcWenTiEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, const KaoShiInfo* _kaoshiinfo);

    std::unique_ptr<KaoShiInfo> kaoshiinfo;  // the event's own copy; none when none was given
    PeopleInfo* targetPeo = nullptr;
    std::string chenghustr;

    bool Update(int day) override;
    // Buttons 0..3 answer A..D; 4 looks the answer up behind a video.
    int XunWenBoxClick(int index);
    // Answers (0..3, or 4 for the looked-up answer) and shows the outcome.
    int HuiDa(int type);
    // A watched video gives the looked-up answer, once.
    void PlayAds_ToAnswer(PalyAdsInfo info);
    // Ends the event.
    int BoxClick(int index);

private:
    AdRewardGuard ad_;
    bool answered_ = false;
};
