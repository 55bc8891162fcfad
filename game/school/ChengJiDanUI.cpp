#include "school/ChengJiDanUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void ChengJiDanUI::Init() {
    Hide();
}

void ChengJiDanUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void ChengJiDanUI::Show() {
    Open();
}

void ChengJiDanUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

void ChengJiDanUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    BtnClick();
    return;
}

void ChengJiDanUI::Show(PeopleInfo* peo, const std::vector<KaoShiResultInfo>& results) {
    targetPeo = peo;
    resultList = results;
    Show();
    // Without a panel there is nothing to press: the card is confirmed at once
    // (a caller that wants the confirmation sets onBtnClick before Show).
    if (!panel_) BtnClick();
}

void ChengJiDanUI::BtnClick() {
    std::function<int(int)> cb = onBtnClick;
    if (cb && cb(0) != 0) return;
    Hide();
}

bool ChengJiDanUI::IsShowIng() const { return isShow_; }
