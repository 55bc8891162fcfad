#pragma once
// The job card of another person. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include "economy/PersonScreen.h"

class WorkBoxUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "工作详情";

    void BackClick() override;
};
