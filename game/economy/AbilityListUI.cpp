#include "economy/AbilityListUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void AbilityListUI::Init() {
    Hide();
}

void AbilityListUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void AbilityListUI::Show() {
    Open();
}

void AbilityListUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool AbilityListUI::IsShowIng() const { return isShow_; }

void AbilityListUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
