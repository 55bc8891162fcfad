#pragma once
// The family-industry screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class ProduceUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "家族产业";
    explicit ProduceUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
