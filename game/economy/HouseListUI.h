#pragma once
// The house screen (market and own houses). The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class HouseListUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "房产";
};
