#pragma once
// The school choice screen for a person. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include "economy/PersonScreen.h"

class SchoolSelUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "选择学校";

    void BackClick() override;
};
