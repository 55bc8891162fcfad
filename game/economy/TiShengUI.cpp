#include "economy/TiShengUI.h"

void TiShengUI::BackClick() {
    PlayBackSound();
    if (onCloseEvent) onCloseEvent(0);
    Hide();
}
