#include "events/minigames/HanZIGameUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void HanZIGameUI::Init() {
    Hide();
}

void HanZIGameUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void HanZIGameUI::Show() {
    Open();
}

void HanZIGameUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool HanZIGameUI::IsShowIng() const { return isShow_; }

void HanZIGameUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
