#pragma once
// The spouse finds out about one of the player's lovers.
#include "events/GameEvent.h"

class PeopleInfo;

class FaXianQingRenEvent : public GameEvent {
public:
    FaXianQingRenEvent(int beginTime, PeopleInfo* _spoucepeo, PeopleInfo* _targetpeo);

    PeopleInfo* spoucepeo = nullptr;
    PeopleInfo* targetpeo = nullptr;
    bool islihun = false;

    bool Update(int day) override;
    // OK: after a divorce the spouse leaves the player's relations.
    int BoxClick(int index);
};
