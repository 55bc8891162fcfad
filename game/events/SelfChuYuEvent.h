#pragma once
// The release notice at the end of the player's detention.
#include "events/GameEvent.h"

class SelfChuYuEvent : public GameEvent {
public:
    explicit SelfChuYuEvent(int beginTime);
    SelfChuYuEvent() : SelfChuYuEvent(0) {}

    bool Update(int day) override;
};
