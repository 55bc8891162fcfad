#include "people/ZuPuUI.h"

void ZuPuUI::Show() {
    Open();
    ShowFlyBar(false);
}
