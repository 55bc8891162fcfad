#pragma once
// The player's child brings a new partner home.
#include "events/GameEvent.h"

class PeopleInfo;

class ChildGetLoverEvent : public GameEvent {
public:
    ChildGetLoverEvent(int beginTime, PeopleInfo* _child, PeopleInfo* _childlover);

    PeopleInfo* child = nullptr;
    PeopleInfo* chillover = nullptr;

    bool Update(int day) override;
    // The question: 0 views the couple, 1 approves, any other opposes.
    int BoxClick(int index);
    // The outcome's OK.
    int BoxClick2(int index);
};
