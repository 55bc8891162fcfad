#pragma once
// The eyesight test, played as the odd-character spotting game.
#include "events/GameEvent.h"

class ShiLiCeShiEvent : public GameEvent {
public:
    explicit ShiLiCeShiEvent(int beginTime);
    ShiLiCeShiEvent() : ShiLiCeShiEvent(0) {}

    bool Update(int day) override;
};
