#pragma once
// The major choice screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class ZhuanYeSelUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "选择专业";
    explicit ZhuanYeSelUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
