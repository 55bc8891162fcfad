#include "school/SchoolUI.h"

void SchoolUI::BackClick() {
    PlaceholderScreen::BackClick();
    if (onCloseEvent) onCloseEvent(0);
}

void SchoolUI::Show() {
    targetPeo = nullptr;
    onCloseEvent = nullptr;
    Open();
    ShowFlyBar(true);
}

void SchoolUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Open();
}
