#pragma once
// The adoption screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class AdpotUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "领养";
    explicit AdpotUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
};
