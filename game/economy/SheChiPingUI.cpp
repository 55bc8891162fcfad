#include "economy/SheChiPingUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void SheChiPingUI::Init() {
    Hide();
}

void SheChiPingUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void SheChiPingUI::Show() {
    Open();
}

void SheChiPingUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool SheChiPingUI::IsShowIng() const { return isShow_; }

void SheChiPingUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
