#pragma once
// The eyesight test, played as the odd-character spotting game: the parents'
// notice, then the game over the notice, then the outcome as a mood change.
#include "events/GameEvent.h"

class ShiLiCeShiEvent : public GameEvent {
public:
    explicit ShiLiCeShiEvent(int beginTime);
    ShiLiCeShiEvent() : ShiLiCeShiEvent(0) {}

    bool Update(int day) override;
    // Called when the player confirms the game's result box.
    void GameEndCallback(bool issucess);
};
