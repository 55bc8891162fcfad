#pragma once
// The player's first birthday: the grab ceremony.
#include "events/GameEvent.h"

class ZhouSuiSelfEvent : public GameEvent {
public:
    explicit ZhouSuiSelfEvent(int beginTime);
    ZhouSuiSelfEvent() : ZhouSuiSelfEvent(0) {}

    bool Update(int day) override;
};
