#pragma once
// The family-industry screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class ProduceUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "家族产业";
};
