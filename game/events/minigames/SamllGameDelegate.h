#pragma once
// The end callback of a timed mini-game: true when the player won. It runs
// when the player confirms the result box, never on the game's back button.
#include <functional>

using SamllGameDelegate = std::function<void(bool issucess)>;
