#pragma once
// Children's Day: a parent's gift.
#include "events/GameEvent.h"

class LiuYiSelfEvent : public GameEvent {
public:
    explicit LiuYiSelfEvent(int beginTime);
    LiuYiSelfEvent() : LiuYiSelfEvent(0) {}

    bool Update(int day) override;
};
