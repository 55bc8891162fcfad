#include "events/XiaoHeiWuUI.h"

void XiaoHeiWuUI::Show() {
    Open();
    ShowFlyBar(true);
}
