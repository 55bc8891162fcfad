#pragma once
// The result box of the mini-games. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "economy/PlaceholderScreen.h"

using SamllGameDelegate = std::function<void(bool)>;

class GameResultUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "游戏结果";
};
