#pragma once
// The rename dialog. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <string>

#include "economy/PlaceholderScreen.h"

class InputNameUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "改名";

    // The text with every apostrophe, double quote, ampersand, less-than and
    // greater-than sign replaced by a hyphen.
    static std::string DelSpecialStr(const std::string& text);
};
