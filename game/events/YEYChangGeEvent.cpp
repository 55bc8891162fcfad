/*
 * Plays an event in two parts, with step telling Update which part it is in. The first call asks
 * the question, and the callback leaves the answer in seltype and, for button 0, a hidden roll in
 * isfindTianfu. Later calls only count, until the stored answer picks the attribute changes and a
 * possible tianfu is handed over.
 */
#include "events/YEYChangGeEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/TianFuManager.h"

YEYChangGeEvent::YEYChangGeEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_yey_changge;
    Priority = low;
}

bool YEYChangGeEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    if (step == 0) {
        // Moved on before the box is shown, so that no later call asks again.
        step = 1;
        std::string text = LgManager::GetEventLgById(45);
        EventHelpers::RecordAndShow(text, {LgManager::GetEventLgById(46), LgManager::GetEventLgById(47)}, [this](int i) {
            seltype = i;
            if (i == 0) {
                PeopleInfo* p = GameContext::Player();
                // Rolled at the answer but read only after the wait. A player who already has
                // tianfu_changge cannot find it again.
                isfindTianfu = EventHelpers::SeededRange(0, 100) < 15 && p && !p->GetTianFu(tianfu_changge);
            }
            return 0;
        });
        return true;
    }
    // step goes from 1 to 30 in 29 calls that return false; the call after them reaches the
    // outcome.
    if (step < 30) {
        ++step;
        return false;
    }
    int a = eng::Random::Range(1, 5);
    std::vector<PeoAttrInfo> changes;
    if (seltype != 0) {
        changes.emplace_back(PeoAttr_xq, -a);
        self->AddPeoAttr(changes);
        std::string out = LgManager::GetEventLgById(50) + "\n" + DataEnum::PeoAttrChange(changes);
        EventHelpers::Conclude(this, out);
        return true;
    }
    changes.emplace_back(PeoAttr_xq, a);
    changes.emplace_back(PeoAttr_ms, eng::Random::Range(1, 5));
    self->AddPeoAttr(changes);
    std::string out = LgManager::GetEventLgById(48) + "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::RecordAndShow(out, {EventHelpers::OkText()}, [this](int) {
        if (GameManager::Instance) GameManager::Instance->UpdateInfo();
        PeopleInfo* p = GameContext::Player();
        // The first box finishes the event itself only when nothing was found; otherwise the event
        // ends through the second text.
        if (!isfindTianfu || !p) return EventHelpers::Finish(this);
        TianFuInfo* t = TianFuManager::AddTianFu(p, tianfu_changge);
        std::string found = eng::Format(LgManager::GetEventLgById(49), t ? t->GetName() : std::string());
        EventHelpers::Conclude(this, found, LgManager::GetEventLgById(51));
        return 1;
    });
    return true;
}
