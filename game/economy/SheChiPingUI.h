#pragma once
// The luxury-goods shop. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class SheChiPingUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "奢侈品";
};
