#pragma once
// The player's child brings a new partner home.
#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class ChildGetLoverEvent : public GameEvent {
public:
    ChildGetLoverEvent(int beginTime, PeopleInfo* _child, PeopleInfo* _childlover);

    PeopleInfo* child = nullptr;
    PeopleInfo* chillover = nullptr;

    bool Update(int day) override;
};
