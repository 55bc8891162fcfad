#include "events/XuGouWorldlEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventBox.h"

XuGouWorldlEvent::XuGouWorldlEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = evnnt_xugouworld;
    Priority = low;
}

bool XuGouWorldlEvent::Update(int day) {
    EventBox::Record(LgManager::GetEventLgById(100));
    EventBox::Show(LgManager::GetEventLgById(101), LgManager::GetEventLgById(100), {LgManager::GetEventLgById(102)},
                   [this](int) { return EventBox::Finish(this); });
    return true;
}
