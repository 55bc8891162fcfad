#pragma once
// The friends and lovers screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class FriendUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "朋友";
    explicit FriendUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
};
