#pragma once
// The player's wife died in childbirth.
#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class SelfQiZiNanChanEvent : public GameEvent {
public:
    SelfQiZiNanChanEvent(int beginTime, PeopleInfo* info, BirthState state);

    BirthState birthstate = normal;
    PeopleInfo* targetpeo = nullptr;

    bool Update(int day) override;
    // OK: ends the notice.
    int BoxClick(int index);
};
