#include "school/ZhuanYeSelUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void ZhuanYeSelUI::Init() {
    Hide();
}

void ZhuanYeSelUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void ZhuanYeSelUI::Show() {
    Open();
}

void ZhuanYeSelUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool ZhuanYeSelUI::IsShowIng() const { return isShow_; }

void ZhuanYeSelUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
