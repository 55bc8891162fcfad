#pragma once
// The friends and lovers screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class FriendUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "朋友";

    void Show() override;
};
