#include "economy/WorkBoxUI.h"

void WorkBoxUI::BackClick() {
    PlayBackSound();
    Hide();
    if (onCloseEvent) onCloseEvent(0);
}
