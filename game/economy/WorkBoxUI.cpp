#include "economy/WorkBoxUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void WorkBoxUI::Init() {
    Hide();
}

void WorkBoxUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void WorkBoxUI::Show() {
    Open();
}

void WorkBoxUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool WorkBoxUI::IsShowIng() const { return isShow_; }

void WorkBoxUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (onCloseEvent) onCloseEvent(0);
    return;
}

void WorkBoxUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Show();
}
