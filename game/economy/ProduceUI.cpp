#include "economy/ProduceUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void ProduceUI::Init() {
    Hide();
}

void ProduceUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void ProduceUI::Show() {
    Open();
}

void ProduceUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool ProduceUI::IsShowIng() const { return isShow_; }

void ProduceUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
