/*
 * Announces the player's birth with the parents, their places and the star sign. Update needs only
 * a player: the names are looked up on the spot and nothing is stored in the event. It also adds a
 * time report to the record manager when game data exists, and the box's OK ends the event through
 * FinishQuiet.
 */
#include "events/SelfBornEvent.h"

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

SelfBornEvent::SelfBornEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_selfborn;
    Priority = high;
}

bool SelfBornEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    PeopleInfo* f = self->Father();
    PeopleInfo* m = self->Mother();
    // The time of day is invented here, 0 to 23 hours and 0 to 59 minutes and seconds, and goes
    // into the text only. The date is the player's real dateofBirth, not the day passed in.
    int h = eng::Random::Range(0, 24);
    int mi = eng::Random::Range(0, 60);
    int se = eng::Random::Range(0, 60);
    std::string text = eng::Format(LgManager::GetLgById(65), LgManager::GetGameDayStr(self->dateofBirth), h, mi, se,
                                   f ? f->GetName() : std::string("xxx"), f ? f->GetPlaceName() : std::string("xxx"),
                                   m ? m->GetName() : std::string("xxx"), m ? m->GetPlaceName() : std::string("xxx"),
                                   self->GetName(), self->GetXingZuoName(), DataEnum::GetXingZuoDes(self->GetXingZuo()));
    if (auto* d = GameContext::Data()) d->RecordM()->AddTimeReport(0);
    EventHelpers::RecordAndShow(text, {EventHelpers::OkText()}, [this](int) { return EventHelpers::FinishQuiet(this); });
    return true;
}
