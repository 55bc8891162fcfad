#pragma once
// The improvement courses for a person. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include "economy/PersonScreen.h"

class TiShengUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "提升";

    void BackClick() override;
};
