#pragma once
// The announcement of the player's birth.
#include "events/GameEvent.h"

class SelfBornEvent : public GameEvent {
public:
    explicit SelfBornEvent(int beginTime);
    SelfBornEvent() : SelfBornEvent(0) {}

    bool Update(int day) override;
};
