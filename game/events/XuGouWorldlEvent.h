#pragma once
// The notice on the player's 1000th birthday.
#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class XuGouWorldlEvent : public GameEvent {
public:
    XuGouWorldlEvent(int beginTime);

    bool Update(int day) override;
};
