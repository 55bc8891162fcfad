#pragma once
// Where a mini-game panel stands: the ready overlay waiting for the start
// button, an attempt running, or the attempt over.
enum class SmallGameState : int {
    ready = 0,
    play = 1,
    end = 2,
};
