#pragma once
// The result box of the mini-games. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>

#include "ui/PlaceholderScreen.h"

using SamllGameDelegate = std::function<void(bool)>;

class GameResultUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "游戏结果";
    explicit GameResultUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
};
