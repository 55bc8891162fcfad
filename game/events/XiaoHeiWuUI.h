#pragma once
// The detention screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class XiaoHeiWuUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "小黑屋";

    void Show() override;
};
