#pragma once
// The two-car dodging game. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>

#include "ui/PlaceholderScreen.h"
#include "events/minigames/GameResultUI.h"

class CarGameUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "双车";
    explicit CarGameUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // Called when the player confirms the result box; true for a won game.
    SamllGameDelegate gameEndCallback;
};
