#pragma once
// The two-car dodging game. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "economy/PlaceholderScreen.h"
#include "events/minigames/GameResultUI.h"

class CarGameUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "双车";

    // Called when the player confirms the result box; true for a won game.
    SamllGameDelegate gameEndCallback;
};
