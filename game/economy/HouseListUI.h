#pragma once
// The house screen (market and own houses). The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class HouseListUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "房产";
    explicit HouseListUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
