#pragma once
// The classmate who proposes skipping class.
#include <cstdint>

#include "events/GameEvent.h"

class TaoKeEvent : public GameEvent {
public:
    explicit TaoKeEvent(int beginTime);
    TaoKeEvent() : TaoKeEvent(0) {}

    bool sex = false;
    int32_t surnameid = 0;
    int32_t nameid = 0;

    bool Update(int day) override;
    // Makes the classmate a person and a friend of the player, bearing the
    // name shown, with this affection (negative: an enemy).
    void AddFriend(int cof);
};
