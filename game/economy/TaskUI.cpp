#include "economy/TaskUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "economy/ChengJiuManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void TaskUI::Init() {
    Hide();
}

void TaskUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void TaskUI::Show() {
    Open();
}

void TaskUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool TaskUI::IsShowIng() const { return isShow_; }

void TaskUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

bool TaskUI::IsHaveCanDoTask() {
    auto* gdm = GameManager::GameDataManager();
    if (!gdm || !gdm->ChengJiuM()) return false;
    return gdm->ChengJiuM()->taskM->IsHaveCanDoTask();
}
