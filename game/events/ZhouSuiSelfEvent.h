#pragma once
// The player's first birthday: the grab ceremony.
#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class ZhouSuiSelfEvent : public GameEvent {
public:
    ZhouSuiSelfEvent(int beginTime);

    bool Update(int day) override;
};
