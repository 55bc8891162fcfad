#pragma once
// The blind-date screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include "ui/PersonScreen.h"

class XiangQinJiaoUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "相亲角";
    explicit XiangQinJiaoUI(eng::Node* root = nullptr) : PersonScreen(root, Purpose) {}
    using PlaceholderScreen::Show;

    // Opens the screen for the person with the stamina bar shown.
    void Show(PeopleInfo* targetpeo);
};
