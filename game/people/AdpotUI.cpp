#include "people/AdpotUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void AdpotUI::Init() {
    Hide();
}

void AdpotUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void AdpotUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}

void AdpotUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool AdpotUI::IsShowIng() const { return isShow_; }

void AdpotUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
