#include "people/XiangQinJiaoUI.h"

void XiangQinJiaoUI::Show(PeopleInfo* peo) {
    PersonScreen::Show(peo);
    ShowFlyBar(true);
}
