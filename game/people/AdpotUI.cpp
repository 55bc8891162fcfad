#include "people/AdpotUI.h"

void AdpotUI::Show() {
    Open();
    ShowFlyBar(true);
}
