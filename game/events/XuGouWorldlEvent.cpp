#include "events/XuGouWorldlEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"

XuGouWorldlEvent::XuGouWorldlEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = evnnt_xugouworld;
    Priority = low;
}

bool XuGouWorldlEvent::Update(int day) {
    EventHelpers::Record(LgManager::GetEventLgById(100));
    EventHelpers::Show(LgManager::GetEventLgById(101), LgManager::GetEventLgById(100), {LgManager::GetEventLgById(102)},
                   [this](int) { return EventHelpers::Finish(this); });
    return true;
}
