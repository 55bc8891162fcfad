#pragma once
// The rename dialog. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <string>

#include "ui/PlaceholderScreen.h"

class InputNameUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "改名";
    explicit InputNameUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // The text with every apostrophe, double quote, ampersand, less-than and
    // greater-than sign replaced by a hyphen.
    static std::string DelSpecialStr(const std::string& text);
};
