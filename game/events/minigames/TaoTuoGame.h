#pragma once
// The knight-move escape puzzle. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>

#include "ui/PlaceholderScreen.h"
#include "events/minigames/GameResultUI.h"

class TaoTuoGame : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "逃出小黑屋";
    explicit TaoTuoGame(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // Called when the player confirms the result box; true for a won game.
    SamllGameDelegate gameEndCallback;
};
