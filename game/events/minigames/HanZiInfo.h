#pragma once
// One cell of the spotting game: a copy of the cell template showing one
// character in its child text "text".
#include <functional>
#include <string>

namespace eng { class Node; }
class HanZiInfo;

using MyhanziDelegate = std::function<void(HanZiInfo* cell)>;

class HanZiInfo {
public:
    explicit HanZiInfo(eng::Node* node = nullptr) : node_(node) {}

    MyhanziDelegate onclickevent;
    int KeyIndex = 1;  // 0 the odd cell, 1 every other
    std::string TextStr;
    // Taps count only while this is set: the game clears it when the
    // attempt ends, so a finished or stale grid takes no taps.
    bool IsCanClick = false;

    // The cell's tap: the button sound and the game's judgement; a wrong
    // cell is tinted afterwards.
    void ClickEvent();
    void UpdateInfo();
    eng::Node* Node() const { return node_; }

private:
    eng::Node* node_;
};
