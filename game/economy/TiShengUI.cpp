#include "economy/TiShengUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void TiShengUI::Init() {
    Hide();
}

void TiShengUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void TiShengUI::Show() {
    Open();
}

void TiShengUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool TiShengUI::IsShowIng() const { return isShow_; }

void TiShengUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    if (onCloseEvent) onCloseEvent(0);
    Hide();
    return;
}

void TiShengUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Show();
}
