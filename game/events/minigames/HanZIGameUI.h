#pragma once
// The odd-character spotting game. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>

#include "ui/PlaceholderScreen.h"
#include "events/minigames/GameResultUI.h"

class HanZIGameUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "找不同";
    explicit HanZIGameUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // Called when the player confirms the result box; true for a won game.
    SamllGameDelegate gameEndCallback;
};
