#include "people/XiangQinJiaoUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void XiangQinJiaoUI::Init() {
    Hide();
}

void XiangQinJiaoUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void XiangQinJiaoUI::Show() {
    Open();
}

void XiangQinJiaoUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool XiangQinJiaoUI::IsShowIng() const { return isShow_; }

void XiangQinJiaoUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void XiangQinJiaoUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Show();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}
