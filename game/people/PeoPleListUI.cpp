#include "people/PeoPleListUI.h"

#include "people/PeopleInfo.h"

void PeoPleListUI::BackClick() {
    PlayBackSound();
    Hide();
    if (commoninfo.onCloseEvent) commoninfo.onCloseEvent(0);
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
