#include "people/GuanXIUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void GuanXIUI::Init() {
    // The screen is not hidden here; its owner decides when it shows.
}

void GuanXIUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void GuanXIUI::Show() {
    Open();
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(true);
}

void GuanXIUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool GuanXIUI::IsShowIng() const { return isShow_; }

void GuanXIUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

bool GuanXIUI::IsHideEditName = false;

std::string GuanXIUI::GetPeoChengHustr(PeopleInfo* info) {
    if (!info) return "";
    std::string t = ChengHuUI::GetChengHu(info->TempChengHu, info->TempSex, info->TempIsBig);
    if (t.empty()) return "";
    return "(" + t + ")";
}

void GuanXIUI::OnPeopleUpdateCell(ScroViewCell* cell, CellDataInfo* dataInfo, int type, int extdata) {
    // The row layout is not drawn yet.
}
