#pragma once
// The list of the player's studied majors. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class AbilityListUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "专业能力";
    explicit AbilityListUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
