/*
 * Shows the player's release notice and closes the detention when it is confirmed. Update only
 * opens the box; the state changes in the click.
 */
#include "events/SelfChuYuEvent.h"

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
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "events/XiaoHeiWuInfo.h"

SelfChuYuEvent::SelfChuYuEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_self_chuyu;
    Priority = low;
}

bool SelfChuYuEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string text = LgManager::GetEventLgById(146);
    EventHelpers::RecordAndShow(text, {EventHelpers::OkText()}, [this](int) {
        // The player is looked up afresh, since the click comes after Update has returned. If
        // there is no player or no XiaoHeiWuInfo, that step is skipped and the event still
        // finishes.
        if (PeopleInfo* self = GameContext::Player()) {
            if (XiaoHeiWuInfo* x = self->GetXiaoHeiWuInfo()) x->Finish(self);
        }
        return EventHelpers::Finish(this);
    });
    return true;
}
