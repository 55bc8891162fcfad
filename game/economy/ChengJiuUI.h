#pragma once
// The achievement screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class ChengJiuUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "成就";
    explicit ChengJiuUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
    void BackClick() override;
};
