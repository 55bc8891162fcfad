#pragma once
// The player's job screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class WorkUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "工作";
};
