#include "people/PeoPleListUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void PeoPleListUI::Init() {
    Hide();
}

void PeoPleListUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void PeoPleListUI::Show() {
    Open();
}

void PeoPleListUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool PeoPleListUI::IsShowIng() const { return isShow_; }

void PeoPleListUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (commoninfo.onCloseEvent) commoninfo.onCloseEvent(0);
    return;
}

void PeoPleListUI::Show(const PeopleListInfo& info) {
    commoninfo = info;
    Show();
}

void PeoPleListUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    selDateInfo = dynamic_cast<PeopleInfo*>(dateInfo);
    if (type == -1) return;
    if (commoninfo.onDateClickEvent) commoninfo.onDateClickEvent(dateInfo, type);
}
