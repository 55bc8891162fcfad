#include "events/minigames/CarGameUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void CarGameUI::Init() {
    Hide();
}

void CarGameUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void CarGameUI::Show() {
    Open();
}

void CarGameUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool CarGameUI::IsShowIng() const { return isShow_; }

void CarGameUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
