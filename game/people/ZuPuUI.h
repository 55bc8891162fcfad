#pragma once
// The family tree. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class ZuPuUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "族谱";

    void Show() override;
};
