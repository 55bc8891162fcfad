/*
 * Lists the toggles that share one choice; Toggle adds and removes itself as a friend, and the
 * group does not own them.
 */
#pragma once
#include <vector>

#include "engine/ui/Node.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
    ENG_CLONEABLE(ToggleGroup)
public:
    ToggleGroup() = default;
    // toggles_ starts empty, since copied toggles register themselves in OnCloned.
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    // The first toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);
private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

}  // namespace eng
