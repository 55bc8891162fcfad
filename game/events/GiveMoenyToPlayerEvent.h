#pragma once
// The welfare money offered for watching a rewarded video.
#include "events/GameEvent.h"
#include "core/TempData.h"

class GiveMoenyToPlayerEvent : public GameEvent {
public:
    explicit GiveMoenyToPlayerEvent(int beginTime);
    GiveMoenyToPlayerEvent() : GiveMoenyToPlayerEvent(0) {}

    TempData givemoney{true};

    bool Update(int day) override;
};
