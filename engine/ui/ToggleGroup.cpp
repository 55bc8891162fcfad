/*
 * Finds and clears the on toggles of a group, and detaches its members on destruction.
 */
#include "engine/ui/ToggleGroup.h"

#include <vector>

#include "engine/ui/Toggle.h"

namespace eng {

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this, SetIsOn would turn the last toggle back on.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false, notify);
    allowSwitchOff = keep;
}

}  // namespace eng
