#pragma once
// The adoption screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class AdpotUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "领养";

    void Show() override;
};
