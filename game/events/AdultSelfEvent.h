#pragma once
// The player's coming of age: a gift for watching a rewarded video.
#include "events/GameEvent.h"
#include "core/TempData.h"
#include "people/PeopleInfo.h"

class AdultSelfEvent : public GameEvent {
public:
    AdultSelfEvent(int beginTime);

    TempData addm{true};

    bool Update(int day) override;
};
