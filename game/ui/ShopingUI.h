#pragma once
// The market hub: six buttons, each opening one of the property and family
// screens. The hub stays open beneath the screen it opens, so going back from
// that screen returns to the hub.
#include "core/IUIManager.h"

namespace eng { class Node; }

class ShopingUI : public IUIManager {
public:
    static constexpr int ShopCount = 6;

    // The hub's layout (layouts/shop.xml), already loaded; may be null.
    explicit ShopingUI(eng::Node* root = nullptr);

    void Init() override;
    // Activates the hub and brings it to the front; refreshes nothing.
    void Show() override;
    void Hide() override;
    bool IsShowIng() const { return isShow_; }
    void UpdateInfo() {}
    void BackClick();
    // 0 houses, 1 adoption, 2 courses for the player, 3 luxury goods,
    // 4 family industries, 5 poverty relief; any other opens nothing.
    void ShopListClick(int type);

private:
    eng::Node* root_;
    bool isShow_ = false;
};
