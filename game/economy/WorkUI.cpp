#include "economy/WorkUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void WorkUI::Init() {
    Hide();
}

void WorkUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void WorkUI::Show() {
    Open();
}

void WorkUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool WorkUI::IsShowIng() const { return isShow_; }

void WorkUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
