#include "people/FriendUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void FriendUI::Init() {
    Hide();
}

void FriendUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void FriendUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}

void FriendUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool FriendUI::IsShowIng() const { return isShow_; }

void FriendUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
