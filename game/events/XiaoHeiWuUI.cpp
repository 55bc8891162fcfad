#include "events/XiaoHeiWuUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void XiaoHeiWuUI::Init() {
    Hide();
}

void XiaoHeiWuUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void XiaoHeiWuUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}

void XiaoHeiWuUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool XiaoHeiWuUI::IsShowIng() const { return isShow_; }

void XiaoHeiWuUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}
