#pragma once
// The player's mother had a baby.
#include "events/GameEvent.h"

class PeopleInfo;

class MotherBornChildNormalEvent : public GameEvent {
public:
    MotherBornChildNormalEvent(int beginTime, PeopleInfo* people);

    PeopleInfo* child = nullptr;

    bool Update(int day) override;
    // OK: ends the notice.
    int BoxClick(int index);
};
