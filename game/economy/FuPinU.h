#pragma once
// The poverty-relief screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class FuPinU : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "扶贫";
};
