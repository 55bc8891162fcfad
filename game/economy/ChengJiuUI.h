#pragma once
// The achievement screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class ChengJiuUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "成就";

    void Show() override;
    void BackClick() override;
};
