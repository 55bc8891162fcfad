#include "people/FriendUI.h"

void FriendUI::Show() {
    Open();
    ShowFlyBar(true);
}
