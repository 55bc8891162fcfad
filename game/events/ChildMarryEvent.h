#pragma once
// The wedding of the player's child.
#include "events/GameEvent.h"
#include "core/TempData.h"
#include "people/PeopleInfo.h"

class ChildMarryEvent : public GameEvent {
public:
    ChildMarryEvent(int beginTime, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1, int64_t givem);

    PeopleInfo* targetpeo_0 = nullptr;
    PeopleInfo* targetpeo_1 = nullptr;
    TempData givemoney{true};

    bool Update(int day) override;
};
