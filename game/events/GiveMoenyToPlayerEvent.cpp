/*
 * Offers the player money for watching a video, in a sum worked out from the deposit. Update fixes
 * the sum in givemoney and opens the box; the first answer starts the video and leaves the event
 * open, another answer ends it through BoxClick. The payment reads the stored sum, so later
 * changes of the deposit do not alter it.
 */
#include "events/GiveMoenyToPlayerEvent.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "events/EventHelpers.h"
#include "people/PeopleInfo.h"

GiveMoenyToPlayerEvent::GiveMoenyToPlayerEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_toplayermoney;
    Priority = very_low;
}

// Savings of 3456789 give 172839, then 172 thousands, so 172000; below 2020000 the floor of 100000
// applies. Savings of 2684380000 give 134219000, which single precision holds as 134219008.
int64_t GiveMoenyToPlayerEvent::OfferFor(int64_t savings) {
    // The comparison and the result are single precision on purpose: large
    // offers carry its rounding.
    float amount = std::max(100000.0f, static_cast<float>(savings / 20 / 1000 * 1000));
    return static_cast<int64_t>(amount);
}

bool GiveMoenyToPlayerEvent::Update(int day) {
    PeopleInfo* p = EventHelpers::PlayerOrStop(this);
    if (!p) return false;
    givemoney.SetValue(OfferFor(p->Deposit()));
    std::string text = eng::Format(LgManager::GetEventLgById(218), CommonData::MoneySplit(givemoney.GetShowValue()));
    EventHelpers::Show("", text, {LgManager::GetEventLgById(219), LgManager::GetEventLgById(220)},
                       [this](int i) { return XunWenCallBack(i); });
    return true;
}

int GiveMoenyToPlayerEvent::XunWenCallBack(int index) {
    if (index != 0) return BoxClick(index);
    ad_.Play([this](PalyAdsInfo info) { PlayAdsCallBack(info); });
    return 1;
}

int GiveMoenyToPlayerEvent::BoxClick(int index) {
    ad_.StopWaiting();
    return EventHelpers::Finish(this);
}

void GiveMoenyToPlayerEvent::PlayAdsCallBack(PalyAdsInfo info) {
    // A report that arrives once the event is done pays nothing.
    if (info.asdState != AdsState_playOk || IsDone) return;
    if (PeopleInfo* q = GameContext::Player()) q->AddMoney(givemoney.GetShowValue());
    GameContext::HideBox();
    BoxClick(0);
}
