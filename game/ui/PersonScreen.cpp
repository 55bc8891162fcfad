/*
 * Stores the person and clears the callback before the inherited Show runs.
 */
#include "ui/PersonScreen.h"

void PersonScreen::Show(PeopleInfo* peo) {
    targetPeo = peo;
    onCloseEvent = nullptr;
    Show();
}
