#pragma once
// The player's job screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class WorkUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "工作";
    explicit WorkUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
