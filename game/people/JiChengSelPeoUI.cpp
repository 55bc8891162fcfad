#include "people/JiChengSelPeoUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "people/FamilyManager.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

void JiChengSelPeoUI::Init() {
    // The screen is not hidden here; its owner decides when it shows.
}

void JiChengSelPeoUI::Show() {
    curTab = 0;
    GuanXIUI::IsHideEditName = true;
    Open();
}

void JiChengSelPeoUI::BackClick() {
    PlayBackSound();
    CLoseEvent();
}

void JiChengSelPeoUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    auto* peo = dynamic_cast<PeopleInfo*>(dateInfo);
    if (!peo) return;
    if (!PeopleInfo::IsCanUse(peo)) {
        if (GameManager::Instance && GameManager::Instance->LogUI())
            GameManager::Instance->LogUI()->Show(LgManager::GetLgById(322), LogType_error);
        return;
    }
    auto* gdm = GameManager::GameDataManager();
    PeopleInfo* self = gdm && gdm->FamilyM() ? gdm->FamilyM()->SelfInfo : nullptr;
    if (curTab != 0 && self && peo->GetCofById(self->PeoPleID) < -99) {
        if (GameManager::Instance && GameManager::Instance->PopBoxUI()) {
            PopBoxInfo info;
            info.des = LgManager::GetLgById(321);
            info.btnTitle[0] = LgManager::GetLgById(27);
            GameManager::Instance->PopBoxUI()->Show(info);
        }
        return;
    }
    if (onDateClickEvent) onDateClickEvent(dateInfo, type);
}

void JiChengSelPeoUI::CLoseEvent() {
    GuanXIUI::IsHideEditName = false;
    RedrawMain();
    Hide();
}
