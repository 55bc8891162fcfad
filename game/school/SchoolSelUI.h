#pragma once
// The school choice screen for a person. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include "ui/PersonScreen.h"

class SchoolSelUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "选择学校";
    explicit SchoolSelUI(eng::Node* root = nullptr) : PersonScreen(root, Purpose) {}

    void BackClick() override;
};
