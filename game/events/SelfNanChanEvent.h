#pragma once
// The player died in childbirth.
#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class SelfNanChanEvent : public GameEvent {
public:
    SelfNanChanEvent(int beginTime, BirthState state);

    BirthState birthstate = normal;

    bool Update(int day) override;
    // OK: ends the notice.
    int BoxClick(int index);
};
