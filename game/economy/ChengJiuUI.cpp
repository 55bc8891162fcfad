#include "economy/ChengJiuUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void ChengJiuUI::Init() {
    Hide();
}

void ChengJiuUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void ChengJiuUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(false);
}

void ChengJiuUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool ChengJiuUI::IsShowIng() const { return isShow_; }

void ChengJiuUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}
