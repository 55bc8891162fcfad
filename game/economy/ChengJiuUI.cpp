#include "economy/ChengJiuUI.h"

void ChengJiuUI::Show() {
    Open();
    ShowFlyBar(false);
}

void ChengJiuUI::BackClick() {
    PlaceholderScreen::BackClick();
    ShowFlyBar(true);
}
