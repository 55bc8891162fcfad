#include "events/TipsEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventBox.h"

TipsEvent::TipsEvent(int beginTime, std::string desstr) : GameEvent(beginTime), tipsstr(std::move(desstr)) {
    EndDay = -1;
    EventType = event_tips;
    Priority = very_low;
}

bool TipsEvent::Update(int day) {
    EventBox::Show(titlestr, tipsstr, {EventBox::OkText()}, [this](int) { return EventBox::FinishQuiet(this); });
    EventBox::Record(tipsstr);
    return true;
}
