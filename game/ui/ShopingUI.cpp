/*
 * Connects the hub's numbered buttons to the screens they open. Button "grid/k" passes k to
 * ShopListClick, which plays the click sound, looks the screen up through GameManager and shows it
 * without hiding the hub.
 */
#include "ui/ShopingUI.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/ScreenRegistry.h"
#include "economy/FuPinU.h"
#include "economy/HouseListUI.h"
#include "economy/ProduceUI.h"
#include "economy/SheChiPingUI.h"
#include "economy/TiShengUI.h"
#include "engine/ui/Node.h"
#include "people/AdpotUI.h"
#include "people/FamilyManager.h"

ShopingUI::ShopingUI(eng::Node* root) : ScreenBase(root, "shop") {
    // Capturing k by value gives each handler its own number. The layout's buttons must be named 0
    // to 5 to match the cases below.
    for (int k = 0; k < ShopCount; ++k) OnClick("grid/" + std::to_string(k), [this, k] { ShopListClick(k); });
    OnClick("backbtn", [this] { BackClick(); });
}

void ShopingUI::ShopListClick(int type) {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    switch (type) {
    case 0:
        // If GetScreen gives null, the press only makes its sound; the other cases work the same
        // way.
        if (auto* s = gm->GetScreen<HouseListUI>(ScreenId_HouseListUI)) s->Show();
        break;
    case 1:
        if (auto* s = gm->GetScreen<AdpotUI>(ScreenId_AdpotUI)) s->Show();
        break;
    case 2:
        if (auto* s = gm->GetScreen<TiShengUI>(ScreenId_TiShengUI)) {
            ::GameDataManager* data = GameManager::GameDataManager();
            // This screen is told which person to show; without game data it is passed null.
            s->Show(data ? data->familyM->SelfInfo : nullptr);
        }
        break;
    case 3:
        if (auto* s = gm->GetScreen<SheChiPingUI>(ScreenId_SheChiPingUI)) s->Show();
        break;
    case 4:
        if (auto* s = gm->GetScreen<ProduceUI>(ScreenId_ProduceUI)) s->Show();
        break;
    case 5:
        if (auto* s = gm->GetScreen<FuPinU>(ScreenId_FuPinU)) s->Show();
        break;
    default:
        break;
    }
}
