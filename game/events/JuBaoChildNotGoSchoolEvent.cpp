/*
 * Tells the player of a report about a child's schooling and, from level 1 up, sends the player
 * into detention. Update chooses between a plain notice and a box that names the term; the
 * detention begins only in the callback, when that box is answered. Both boxes end the event
 * through Finish.
 */
#include "events/JuBaoChildNotGoSchoolEvent.h"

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

JuBaoChildNotGoSchoolEvent::JuBaoChildNotGoSchoolEvent(int beginTime, PeopleInfo* _targetpeo0, int _lvl) : GameEvent(beginTime), jubaolvl(_lvl), targetpeo_0(_targetpeo0) {
    EndDay = -1;
    EventType = event_jubaochildnogotoschool;
    Priority = low;
}

bool JuBaoChildNotGoSchoolEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    // The default constructor leaves the target null; the event then ends without a box, before
    // GetName is reached.
    if (!targetpeo_0) {
        IsDone = true;
        return false;
    }
    std::string name = targetpeo_0->GetName();
    if (jubaolvl <= 0) {
        std::string text = eng::Format(LgManager::GetEventLgById(181), name);
        EventHelpers::Show(LgManager::GetEventLgById(179), text, {LgManager::GetEventLgById(180)},
                       [this](int) { return EventHelpers::Finish(this); });
        EventHelpers::Record(text);
        return true;
    }
    int term = GetGuanYaTime();
    std::string text = eng::Format(LgManager::GetEventLgById(182), name, term);
    // The term is captured by value, so the days handed to the detention equal the days printed in
    // the text.
    EventHelpers::Show("", text, {LgManager::GetEventLgById(183)}, [this, term](int) {
        PeopleInfo* self = GameContext::Player();
        GameDataManager* d = GameContext::Data();
        // The start day is read at the answer. Without a player or game data no detention starts,
        // yet the event finishes.
        if (self && d) self->EnterXiaoHeiWu(d->Day, term);
        return EventHelpers::Finish(this);
    });
    EventHelpers::Record(text);
    return true;
}

// Level 1 gives 500 and levels above 2 give 900 as well; Update returns before asking for level 0
// or below.
int JuBaoChildNotGoSchoolEvent::GetGuanYaTime() const { return jubaolvl < 2 ? 500 : 900; }
