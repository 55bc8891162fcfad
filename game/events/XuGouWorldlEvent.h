#pragma once
// The notice on the player's 1000th birthday.
#include "events/GameEvent.h"

class XuGouWorldlEvent : public GameEvent {
public:
    explicit XuGouWorldlEvent(int beginTime);

    bool Update(int day) override;
    // Its one button ends the notice.
    int BoxClick(int index);
};
