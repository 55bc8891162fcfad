#pragma once
// The family tree. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class ZuPuUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "族谱";
    explicit ZuPuUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
};
