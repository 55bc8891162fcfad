#pragma once
// The major choice screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class ZhuanYeSelUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "选择专业";
};
