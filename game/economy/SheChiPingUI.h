#pragma once
// The luxury-goods shop. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class SheChiPingUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "奢侈品";
    explicit SheChiPingUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
