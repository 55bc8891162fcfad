#pragma once
// The poverty-relief screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class FuPinU : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "扶贫";
    explicit FuPinU(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
