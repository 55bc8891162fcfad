#include "events/TipsEvent.h"

#include "events/EventHelpers.h"

TipsEvent::TipsEvent(int beginTime, std::string desstr) : GameEvent(beginTime), tipsstr(std::move(desstr)) {
    EndDay = -1;
    EventType = event_tips;
    Priority = very_low;
}

bool TipsEvent::Update(int day) {
    // A notice only tells, so it is shown whether or not the player still lives.
    EventHelpers::Show(titlestr, tipsstr, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(tipsstr);
    return true;
}

int TipsEvent::BoxClick(int index) { return EventHelpers::FinishQuiet(this); }
