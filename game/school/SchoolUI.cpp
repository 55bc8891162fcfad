#include "school/SchoolUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void SchoolUI::Init() {
    Hide();
}

void SchoolUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void SchoolUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool SchoolUI::IsShowIng() const { return isShow_; }

void SchoolUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
    if (onCloseEvent) onCloseEvent(0);
}

void SchoolUI::Show() {
    targetPeo = nullptr;
    onCloseEvent = nullptr;
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}

void SchoolUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Open();
}
