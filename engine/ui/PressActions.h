#pragma once
// Press and release handlers named by a layout:
//
//   <Button name="leftarrow" onPress="CarMoveCLick_Down:0" onRelease="CarMoveCLick_Up:0"/>
//
//   eng::PressActions::Bind(root, {
//       {"CarMoveCLick_Down", [this](int side) { CarMoveCLick_Down(side); }},
//       {"CarMoveCLick_Up", [this](int side) { CarMoveCLick_Up(side); }}});
//
// An action is a name with an optional whole-number argument after a colon
// (0 when none). Bind connects every control under `root` that names an
// action to the handler of that name (added to its onPointerDown /
// onPointerUp) and throws LayoutError naming the node and the action when
// the table has no such handler, so a misspelt name fails at once.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Node.h"

namespace eng {

class PressActions {
public:
    using Table = std::map<std::string, std::function<void(int)>, std::less<>>;
    // Returns how many handlers were connected.
    static int Bind(Node* root, const Table& table);
    // Splits "name:arg"; false when the argument is not a whole number.
    static bool Parse(std::string_view action, std::string& name, int& arg);
};

}  // namespace eng
