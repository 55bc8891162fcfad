#pragma once
// The study screen of the current school. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>

#include "ui/PlaceholderScreen.h"

class SchoolUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "学校";
    explicit SchoolUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void BackClick() override;

    // The player's own school.
    void Show() override;
    // The school of a person (the player or a child).
    void Show(PeopleInfo* peo);
    PeopleInfo* targetPeo = nullptr;
    CommonClickDelegate onCloseEvent;
};
