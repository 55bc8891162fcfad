#include "economy/SkillUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void SkillUI::Init() {
    Hide();
}

void SkillUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void SkillUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}

void SkillUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool SkillUI::IsShowIng() const { return isShow_; }

void SkillUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
