#pragma once
// The list of the player's studied majors. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class AbilityListUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "专业能力";
};
