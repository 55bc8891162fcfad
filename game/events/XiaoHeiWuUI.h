#pragma once
// The detention screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class XiaoHeiWuUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "小黑屋";
    explicit XiaoHeiWuUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
};
