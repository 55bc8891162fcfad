#pragma once
// The market hub: six buttons, each opening one of the property and family
// screens. The hub stays open beneath the screen it opens, so going back from
// that screen returns to the hub.
#include "ui/ScreenBase.h"

namespace eng { class Node; }

class ShopingUI : public ScreenBase {
public:
    static constexpr int ShopCount = 6;

    // The hub's layout (layouts/shop.xml), already loaded; may be null.
    explicit ShopingUI(eng::Node* root);

    // Show (the base's) activates the hub and brings it to the front;
    // refreshes nothing.
    void UpdateInfo() {}
    // 0 houses, 1 adoption, 2 courses for the player, 3 luxury goods,
    // 4 family industries, 5 poverty relief; any other opens nothing.
    void ShopListClick(int type);
};
