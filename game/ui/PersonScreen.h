#pragma once
// A placeholder screen opened for one person, with a callback for its close.
#include "ui/PlaceholderScreen.h"

class PersonScreen : public PlaceholderScreen {
public:
    using PlaceholderScreen::PlaceholderScreen;
    using PlaceholderScreen::Show;
    // Opens the screen for the person and drops the last close callback; the
    // caller sets onCloseEvent afterwards.
    void Show(PeopleInfo* peo);
    PeopleInfo* targetPeo = nullptr;
    CommonClickDelegate onCloseEvent;
};
