#pragma once
// The study screen of the current school. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "economy/PlaceholderScreen.h"

class SchoolUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "学校";

    void BackClick() override;

    // The player's own school.
    void Show() override;
    // The school of a person (the player or a child).
    void Show(PeopleInfo* peo);
    PeopleInfo* targetPeo = nullptr;
    CommonClickDelegate onCloseEvent;
};
