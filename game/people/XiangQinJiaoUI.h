#pragma once
// The blind-date screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include "economy/PersonScreen.h"

class XiangQinJiaoUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "相亲角";
    using PlaceholderScreen::Show;

    // Opens the screen for the person with the stamina bar shown.
    void Show(PeopleInfo* targetpeo);
};
