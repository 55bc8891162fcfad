#include "ui/ShopingUI.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "economy/FuPinU.h"
#include "economy/HouseListUI.h"
#include "economy/ProduceUI.h"
#include "economy/SheChiPingUI.h"
#include "economy/TiShengUI.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"
#include "people/AdpotUI.h"
#include "people/FamilyManager.h"

ShopingUI::ShopingUI(eng::Node* root) : root_(root) {
    if (!root_) return;
    for (int k = 0; k < ShopCount; ++k)
        if (eng::Node* n = root_->TryFind("grid/" + std::to_string(k)))
            if (auto* b = n->Get<eng::Button>()) b->onClick = [this, k] { ShopListClick(k); };
    if (eng::Node* n = root_->TryFind("backbtn"))
        if (auto* b = n->Get<eng::Button>()) b->onClick = [this] { BackClick(); };
}

void ShopingUI::Init() { Hide(); }

void ShopingUI::Show() {
    isShow_ = true;
    if (root_) {
        root_->SetActive(true);
        root_->SetAsLastSibling();
    }
}

void ShopingUI::Hide() {
    isShow_ = false;
    if (root_) root_->SetActive(false);
}

void ShopingUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void ShopingUI::ShopListClick(int type) {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    switch (type) {
    case 0:
        if (auto* s = gm->GetScreen<HouseListUI>(ScreenId_HouseListUI)) s->Show();
        break;
    case 1:
        if (auto* s = gm->GetScreen<AdpotUI>(ScreenId_AdpotUI)) s->Show();
        break;
    case 2:
        if (auto* s = gm->GetScreen<TiShengUI>(ScreenId_TiShengUI)) {
            ::GameDataManager* data = GameManager::GameDataManager();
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
