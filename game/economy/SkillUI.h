#pragma once
// The player's skill screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class SkillUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "技能";

    void Show() override;
};
