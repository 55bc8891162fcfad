#pragma once
// The choice between the science and the arts stream in senior school.
#include "events/GameEvent.h"

class WenLiFenKeEvent : public GameEvent {
public:
    explicit WenLiFenKeEvent(int beginTime);
    WenLiFenKeEvent() : WenLiFenKeEvent(0) {}

    bool Update(int day) override;
};
