/*
 * Shows a birthday greeting to the player and raises the affection of the person who gives it.
 * Update stops without a box when there is no player or no greeter; otherwise it fills the text
 * with the player's age and a random greeting. The affection changes only when the single button
 * is clicked, and that click also finishes the event.
 */
#include "events/PlayerBirthdayEvent.h"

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

PlayerBirthdayEvent::PlayerBirthdayEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr) : GameEvent(beginTime), targetPeo(_targetpeo), chenghustr(std::move(_chenghustr)) {
    EndDay = -1;
    EventType = event_playerBirthday;
    Priority = low;
}

bool PlayerBirthdayEvent::Update(int day) {
    PeopleInfo* self = EventHelpers::PlayerOrStop(this);
    if (!self) return false;
    // Tested before GetName is called on the pointer; the event is marked done so that it does not
    // linger with nobody to show.
    if (!targetPeo) {
        IsDone = true;
        return false;
    }
    std::string name = targetPeo->GetName();
    std::string text = eng::Format(LgManager::GetEventLgById(192), LgManager::GetGameDayStr(day),
                                   self->Age(), chenghustr, name, LgManager::RandomFuQiBirthdayDes());
    EventHelpers::Show("", text, {LgManager::GetEventLgById(193)}, [this](int i) { return BoxClick(i); });
    EventHelpers::Record(text);
    return true;
}

// There is one button, so index is not looked at. Update has already turned away a null targetPeo.
int PlayerBirthdayEvent::BoxClick(int index) {
    EventHelpers::ChangeCofToast(targetPeo, eng::Random::Range(5, 10));
    return EventHelpers::Finish(this);
}
