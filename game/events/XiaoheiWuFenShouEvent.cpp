/*
 * Tells a detained player that a partner is leaving, and breaks the relation once the notice is
 * answered. Update composes and records the message; BoxClick does the actual separation and
 * finishes the event. The partner and the form of address are given at construction and kept until
 * then.
 */
#include "events/XiaoheiWuFenShouEvent.h"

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

XiaoheiWuFenShouEvent::XiaoheiWuFenShouEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr) : GameEvent(beginTime), targetPeo(_targetpeo), chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_xiaoheiwu_fenshou;
    Priority = very_low;
}

bool XiaoheiWuFenShouEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // With no partner there is nothing to tell, so the event is marked done without a box.
    if (!targetPeo) {
        IsDone = true;
        return false;
    }
    std::string name = targetPeo->GetName();
    std::string text = eng::Format(LgManager::GetEventLgById(195), LgManager::GetGameDayStr(day), chenghustr, name);
    EventHelpers::Show("", text, {LgManager::GetEventLgById(183)}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

int XiaoheiWuFenShouEvent::BoxClick(int index) {
    PeopleInfo* self = GameContext::Player();
    // The player is looked up afresh at the click; if either side is missing, the separation is
    // skipped but the event still finishes.
    if (self && targetPeo) {
        FamilyManager::FocreFenShou(self, targetPeo);
        // The partner is also taken out of the player's relations held by the people manager, by
        // id.
        if (auto* d = GameContext::Data()) d->PeopleM()->RemovePlayerGuanXi(targetPeo->PeoPleID);
    }
    return EventHelpers::Finish(this);
}
