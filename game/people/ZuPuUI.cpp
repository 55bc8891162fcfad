#include "people/ZuPuUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void ZuPuUI::Init() {
    Hide();
}

void ZuPuUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void ZuPuUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(false);
}

void ZuPuUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool ZuPuUI::IsShowIng() const { return isShow_; }

void ZuPuUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
