#include "events/TipsEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"

TipsEvent::TipsEvent(int beginTime, std::string desstr) : GameEvent(beginTime), tipsstr(std::move(desstr)) {
    EndDay = -1;
    EventType = event_tips;
    Priority = very_low;
}

bool TipsEvent::Update(int day) {
    EventHelpers::Show(titlestr, tipsstr, {EventHelpers::OkText()}, [this](int) { return EventHelpers::FinishQuiet(this); });
    EventHelpers::Record(tipsstr);
    return true;
}
