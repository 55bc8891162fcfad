#include "people/YiChanConfigUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void YiChanConfigUI::Init() {
    Hide();
}

void YiChanConfigUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void YiChanConfigUI::Show() {
    Open();
}

void YiChanConfigUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool YiChanConfigUI::IsShowIng() const { return isShow_; }

void YiChanConfigUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void YiChanConfigUI::Show(PeopleInfo* info) {
    targetPeo = info;
    Show();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(false);
}
