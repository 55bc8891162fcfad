#include "events/minigames/GameResultUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void GameResultUI::Init() {
    Hide();
}

void GameResultUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void GameResultUI::Show() {
    Open();
}

void GameResultUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool GameResultUI::IsShowIng() const { return isShow_; }

void GameResultUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
