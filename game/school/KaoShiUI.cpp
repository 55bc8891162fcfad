#include "school/KaoShiUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void KaoShiUI::Init() {
    Hide();
}

void KaoShiUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void KaoShiUI::Show() {
    Open();
}

void KaoShiUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool KaoShiUI::IsShowIng() const { return isShow_; }

void KaoShiUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void KaoShiUI::Show(SchoolInfo* school, int learntype, const std::string& title, int totalcount) {
    targetSchool = school;
    learnType = learntype;
    titleStr = title;
    totalCount = totalcount;
    Show();
}
