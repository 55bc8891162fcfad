/*
 * Offers the player a gift of money in return for a video. Update sets the amount and asks,
 * XunWenCallBack starts the video or declines, and PlayAdsCallBack pays and ends the event.
 */
#include "events/AdultSelfEvent.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

AdultSelfEvent::AdultSelfEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_adult_self_18;
    Priority = low;
}

int64_t AdultSelfEvent::GiftFor(int64_t savings) {
    // The integer division drops the remainder first: savings of 2345678 count as 234 and give
    // 234000. The minimum holds until savings reach 1320000.
    float amount = std::max(131452.0f, static_cast<float>(savings / 10000) * 1000.0f);
    return static_cast<int64_t>(amount);
}

bool AdultSelfEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    // Fixed before the question is shown, so the sum paid is the sum offered even if the savings
    // change meanwhile.
    addm.SetValue(GiftFor(self->Deposit()));
    int phrase = 30 + eng::Random::Range(0, 9);
    std::string text = eng::Format("{0}\n「{1}」\n{2}", LgManager::GetEventLgById(29), LgManager::GetEventLgById(phrase),
                                   eng::Format(LgManager::GetEventLgById(39), CommonData::MoneySplit(addm.GetShowValue())));
    EventHelpers::RecordAndShow(text, {LgManager::GetLgById(119), LgManager::GetLgById(265)},
                                [this](int i) { return XunWenCallBack(i); });
    return true;
}

int AdultSelfEvent::XunWenCallBack(int index) {
    if (index != 0) {
        ad_.StopWaiting();
        return EventHelpers::FinishQuiet(this);
    }
    ad_.Play([this](PalyAdsInfo info) { PlayAdsCallBack(info); });
    // The event is still open here; PlayAdsCallBack hides the box after a watched video.
    return 1;
}

void AdultSelfEvent::PlayAdsCallBack(PalyAdsInfo info) {
    if (info.asdState != AdsState_playOk || IsDone) return;
    if (PeopleInfo* p = GameContext::Player()) p->AddMoney(addm.GetShowValue());
    IsDone = true;
    GameContext::HideBox();
}
