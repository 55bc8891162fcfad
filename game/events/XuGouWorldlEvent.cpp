/*
 * Shows a one-button notice and writes its body to the record; string 100 serves as both, so the
 * two cannot differ, and the button's callback finishes the event.
 */
#include "events/XuGouWorldlEvent.h"

#include "core/LgManager.h"
#include "events/EventHelpers.h"

XuGouWorldlEvent::XuGouWorldlEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = evnnt_xugouworld;
    Priority = low;
}

bool XuGouWorldlEvent::Update(int day) {
    EventHelpers::Record(LgManager::GetEventLgById(100));
    EventHelpers::Show(LgManager::GetEventLgById(101), LgManager::GetEventLgById(100), {LgManager::GetEventLgById(102)},
                       [this](int i) { return BoxClick(i); });
    return true;
}

int XuGouWorldlEvent::BoxClick(int index) { return EventHelpers::Finish(this); }
