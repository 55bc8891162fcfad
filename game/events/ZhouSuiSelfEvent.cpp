/*
 * Offers eight choices and answers with a second box, whose button ends the event. The string
 * numbers carry the choice: button i has its label in string i + 1 and its outcome in string i +
 * 10, so labels and outcomes must keep the same order.
 */
#include "events/ZhouSuiSelfEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"

ZhouSuiSelfEvent::ZhouSuiSelfEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_zhousui_self;
    Priority = low;
}

bool ZhouSuiSelfEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    TimeInfo t = CommonData::GetTimeInfo(day);
    std::string text = eng::Format(LgManager::GetEventLgById(0), t.month, t.day);
    EventHelpers::RecordAndShow(
        text,
        {LgManager::GetEventLgById(1), LgManager::GetEventLgById(2), LgManager::GetEventLgById(3),
         LgManager::GetEventLgById(4), LgManager::GetEventLgById(5), LgManager::GetEventLgById(6),
         LgManager::GetEventLgById(7), LgManager::GetEventLgById(8)},
        [this](int i) {
            // Button 2, for example, joins label 3 and outcome 12 through the pattern in string 9.
            std::string out = eng::Format(LgManager::GetEventLgById(9), LgManager::GetEventLgById(i + 1),
                                          LgManager::GetEventLgById(i + 10));
            // The outcomes take strings 10 to 17; the first choice alone gets the extra line after
            // them.
            if (i == 0) out += "\n" + LgManager::GetEventLgById(18);
            EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int) { return EventHelpers::FinishQuiet(this); });
            return 1;
        });
    return true;
}
