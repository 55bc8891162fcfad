/*
 * Puts up a one-button notice whose text depends on the birth state, and records the same text.
 * Update builds and shows it; the button leads to BoxClick, which finishes the event.
 */
#include "events/SelfNanChanEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleManager.h"

SelfNanChanEvent::SelfNanChanEvent(int beginTime, BirthState state) : GameEvent(beginTime), birthstate(state) {
    EndDay = -1;
    EventType = event_selfnanchan;
    Priority = low;
}

bool SelfNanChanEvent::Update(int day) {
    std::string stamp = LgManager::RadomTimestr(CommonData::GetTimeInfo(BeginDay));
    // Only death_mother selects text 151; any other state, the default normal included, gets 152.
    std::string text = stamp + "\n" + LgManager::GetEventLgById(birthstate == death_mother ? 151 : 152);
    EventHelpers::Show("", text, {EventHelpers::OkText()}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int SelfNanChanEvent::BoxClick(int index) { return EventHelpers::Finish(this); }
