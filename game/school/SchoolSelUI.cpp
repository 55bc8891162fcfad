#include "school/SchoolSelUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void SchoolSelUI::Init() {
    Hide();
}

void SchoolSelUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void SchoolSelUI::Show() {
    Open();
}

void SchoolSelUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool SchoolSelUI::IsShowIng() const { return isShow_; }

void SchoolSelUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
    Hide();
}

void SchoolSelUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Show();
}
