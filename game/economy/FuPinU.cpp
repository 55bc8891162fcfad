#include "economy/FuPinU.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void FuPinU::Init() {
    Hide();
}

void FuPinU::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void FuPinU::Show() {
    Open();
}

void FuPinU::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool FuPinU::IsShowIng() const { return isShow_; }

void FuPinU::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
