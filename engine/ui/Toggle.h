#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Node.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Types.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable {
    ENG_CLONEABLE(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle& o);
    ~Toggle() override;
    bool IsOn() const { return isOn_; }
    // Sets the state; onValueChanged runs when it changed and notify is set.
    // Turning a grouped toggle on turns the others of its group off; a group
    // that does not allow switching off keeps its on toggle on.
    void SetIsOn(bool on, bool notify = true);
    Event<bool> onValueChanged;
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }
    // Shown while on (a check mark or the selected tab's face).
    Node* graphic = nullptr;
    // When set, the node's Image takes onColor / offColor by state.
    bool useColors = false;
    Color onColor = colors::White;
    Color offColor = colors::White;
    // Label text colours by state (the child named "Label"), when useColors is set.
    Color onTextColor = colors::White;
    Color offTextColor = colors::Black;
    void OnClick() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;
private:
    friend class ToggleGroup;
    void ApplyLook();
    bool isOn_ = false;
    bool looked_ = false;  // the look was applied once
    ToggleGroup* group_ = nullptr;
};

}  // namespace eng
