#pragma once
// The wallet found on the way to school.
#include "events/GameEvent.h"
#include "core/TempData.h"

class JianQianEvent : public GameEvent {
public:
    explicit JianQianEvent(int beginTime);
    JianQianEvent() : JianQianEvent(0) {}

    TempData money{true};

    bool Update(int day) override;
};
