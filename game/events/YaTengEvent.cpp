/*
 * Asks one question and lets the answer decide how the event ends. Button 1 raises PeoAttr_xq and
 * concludes inside the callback, while the other answer leaves the event open, so that Update goes
 * on counting step and finally lowers two attributes. The answer is stored nowhere: the waiting
 * part relies on a concluded event getting no more updates.
 */
#include "events/YaTengEvent.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/TianFuManager.h"

YaTengEvent::YaTengEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_yateng;
    Priority = low;
}

bool YaTengEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    if (step == 0) {
        step = 1;
        std::string text = LgManager::GetEventLgById(40);
        EventHelpers::RecordAndShow(text, {LgManager::GetEventLgById(41), LgManager::GetEventLgById(42)}, [this](int i) {
            if (i != 1) return 0;  // endure: the box closes, the event waits
            PeoAttrInfo change(PeoAttr_xq, eng::Random::Range(1, 5));
            if (PeopleInfo* p = GameContext::Player()) p->AddPeoAttr(change);
            // One pair of brackets around the one change.
            std::string out = LgManager::GetEventLgById(44) + "\n(" + DataEnum::PeoAttrChange(change) + ")";
            EventHelpers::Conclude(this, out);
            return 1;
        });
        return true;
    }
    // step goes from 1 to 20 in 19 silent calls, and the next one brings the penalty.
    if (step < 20) {
        ++step;
        return false;
    }
    // The two losses are drawn separately, so a draw of 2 and then 4 gives PeoAttr_xq -2 and
    // PeoAttr_yz -4.
    std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, -eng::Random::Range(1, 5))};
    changes.emplace_back(PeoAttr_yz, -eng::Random::Range(1, 5));
    self->AddPeoAttr(changes);
    std::string out = LgManager::GetEventLgById(43) + "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::Conclude(this, out);
    return true;
}
