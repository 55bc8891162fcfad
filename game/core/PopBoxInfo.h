#pragma once
// A request to the message box: title, body, up to eight button labels and
// the answer to a press. Plain data, so that the game's rules can fill one
// without knowing the box (ui/PopBoxUI.h) that shows it.
#include <array>
#include <functional>
#include <string>

// Gets the index (0..7) of the pressed button; 0 lets the box close, any
// other value leaves it open.
using PopBoxDelegate = std::function<int(int)>;

struct PopBoxInfo {
    static constexpr int btnSize = 8;
    std::string title;  // empty: the default title
    std::string des;
    std::array<std::string, btnSize> btnTitle;  // an empty label hides its button
    PopBoxDelegate onClickEvent;

    PopBoxInfo() = default;
    explicit PopBoxInfo(std::string _title) : title(std::move(_title)) {}
};
