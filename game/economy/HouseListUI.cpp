#include "economy/HouseListUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void HouseListUI::Init() {
    Hide();
}

void HouseListUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void HouseListUI::Show() {
    Open();
}

void HouseListUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool HouseListUI::IsShowIng() const { return isShow_; }

void HouseListUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
