#pragma once
// A birth of the player's mother went wrong.
#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class MotherBornChildNanChanEvent : public GameEvent {
public:
    MotherBornChildNanChanEvent(int beginTime, PeopleInfo* people, BirthState state);

    BirthState birthstate = normal;
    PeopleInfo* child = nullptr;

    bool Update(int day) override;
    // OK: ends the notice.
    int BoxClick(int index);
};
