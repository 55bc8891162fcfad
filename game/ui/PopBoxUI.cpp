#include "ui/PopBoxUI.h"

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "engine/Format.h"

void PopBoxUI::Init() { Hide(); }

void PopBoxUI::Show() {
    isActive_ = true;
    if (view_) {
        view_->SetActive(true);
        view_->BringToFront();
    }
}

void PopBoxUI::Hide() {
    isActive_ = false;
    if (view_) view_->SetActive(false);
}

void PopBoxUI::Show(const PopBoxInfo& info) {
    versionText = CommonData::GetGameVersion();
    PopBoxInfo copy = info;
    if (copy.title.empty()) copy.title = LgManager::GetLgById(6);
    // The replaced request, if any, gets no further call.
    popBoxInfo = std::move(copy);
    titletext = popBoxInfo.title;
    UpdateDes(popBoxInfo.des);
    int shown = 0;
    for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
        const std::string& label = popBoxInfo.btnTitle[k];
        if (label.empty()) {
            funcBtn[k].active = false;
        } else {
            funcBtn[k].active = true;
            funcBtn[k].text = label;
            ++shown;
        }
    }
    btngridCellWidth = shown <= 4 ? WideCellWidth : NarrowCellWidth;
    ::GameDataManager* data = GameManager::GameDataManager();
    TimeInfo t = data ? data->GetTimeInfo() : CommonData::GetTimeInfo(1);
    rilitext = eng::Format("{0}-{1}", t.month, t.day);
    if (view_) view_->Refresh();
    Show();
}

void PopBoxUI::UpdateDes(const std::string& strDes) {
    popBoxInfo.des = strDes;
    destext = strDes;
    if (view_) view_->Refresh();
}

int PopBoxUI::ShownButtonCount() const {
    int n = 0;
    for (const Button& b : funcBtn) n += b.active ? 1 : 0;
    return n;
}

void PopBoxUI::BtnClickEvent(int nType) {
    if (nType < 0 || nType >= PopBoxInfo::btnSize) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    if (!popBoxInfo.onClickEvent) {
        Hide();
        return;
    }
    // The callback may show the next request, which replaces the stored one:
    // call a copy so the running callback stays alive.
    PopBoxDelegate cb = popBoxInfo.onClickEvent;
    if (cb(nType) == 0) Hide();
}
