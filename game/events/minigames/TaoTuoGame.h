#pragma once
// The knight-move escape puzzle. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "economy/PlaceholderScreen.h"
#include "events/minigames/GameResultUI.h"

class TaoTuoGame : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "逃出小黑屋";

    // Called when the player confirms the result box; true for a won game.
    SamllGameDelegate gameEndCallback;
};
