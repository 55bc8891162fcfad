#include "events/minigames/TaoTuoGame.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void TaoTuoGame::Init() {
    Hide();
}

void TaoTuoGame::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void TaoTuoGame::Show() {
    Open();
}

void TaoTuoGame::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool TaoTuoGame::IsShowIng() const { return isShow_; }

void TaoTuoGame::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
