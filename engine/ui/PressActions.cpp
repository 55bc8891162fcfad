#include "engine/ui/PressActions.h"

#include <charconv>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace eng {

bool PressActions::Parse(std::string_view action, std::string& name, int& arg) {
    size_t colon = action.find(':');
    name = std::string(action.substr(0, colon));
    arg = 0;
    if (name.empty()) return false;
    if (colon == std::string_view::npos) return true;
    std::string_view a = action.substr(colon + 1);
    auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), arg);
    return ec == std::errc() && end == a.data() + a.size() && !a.empty();
}

int PressActions::Bind(Node* root, const Table& table) {
    if (!root) return 0;
    std::vector<Selectable*> controls;
    root->GetComponentsInChildren<Selectable>(controls);
    int bound = 0;
    auto connect = [&](Selectable* s, const std::string& action, Event<Vec2>& ev) {
        if (action.empty()) return;
        std::string name;
        int arg = 0;
        if (!Parse(action, name, arg))
            throw LayoutError(s->node()->Path(), 0, "bad action \"" + action + "\" (name or name:number)");
        auto it = table.find(name);
        if (it == table.end())
            throw LayoutError(s->node()->Path(), 0, "no handler for the action \"" + name + "\"");
        std::function<void(int)> fn = it->second;
        ev.AddListener([fn, arg](Vec2) { fn(arg); });
        ++bound;
    };
    for (Selectable* s : controls) {
        connect(s, s->pressAction, s->onPointerDown);
        connect(s, s->releaseAction, s->onPointerUp);
    }
    return bound;
}

}  // namespace eng
