/*
 * Keeps an on/off state, shows it through a node, an image and a label, and agrees it with the
 * other toggles of a group. Clicks and code both go through SetIsOn, which settles the group
 * first, then applies the look, then runs the handlers. The group's list and group_ point at each
 * other, so joining, leaving and destruction must update both.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

Toggle::Toggle(const Toggle& o)
    : Selectable(o), graphic(o.graphic), useColors(o.useColors), onColor(o.onColor), offColor(o.offColor),
      onTextColor(o.onTextColor), offTextColor(o.offTextColor), isOn_(o.isOn_), group_(o.group_) {}

Toggle::~Toggle() {
    // Otherwise the group would keep a dangling pointer.
    if (group_) {
        auto& v = group_->toggles_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) {
        auto& v = group_->toggles_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    group_ = g;
    if (g) {
        if (std::find(g->toggles_.begin(), g->toggles_.end(), this) == g->toggles_.end()) g->toggles_.push_back(this);
        // A group keeps one toggle on: a second one coming in on is turned off.
        if (isOn_) {
            for (Toggle* t : g->toggles_)
                if (t != this && t->isOn_) { isOn_ = false; break; }
        }
    }
    ApplyLook();
}

void Toggle::SetIsOn(bool on, bool notify) {
    bool before = isOn_;
    isOn_ = on;
    if (group_) {
        bool othersOn = false;
        for (Toggle* t : group_->toggles_)
            if (t != this && t->isOn_) othersOn = true;
        if (isOn_ || (!othersOn && !group_->allowSwitchOff)) {
            // Turning off the group's last on toggle is undone here, so before equals isOn_ and no
            // event runs. The state must be on before the loop: each nested SetIsOn(false) then
            // finds another toggle on and lets its own go off.
            isOn_ = true;
            // Walks a copy of the list, since handlers run inside the loop and may change the
            // group.
            for (Toggle* t : std::vector<Toggle*>(group_->toggles_))
                if (t != this && t->isOn_) t->SetIsOn(false, notify);
        }
    }
    ApplyLook();
    if (notify && before != isOn_) onValueChanged.Invoke(isOn_);
}

void Toggle::OnClick() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_, true);
}

void Toggle::ApplyLook() {
    looked_ = true;
    if (graphic) graphic->SetActive(isOn_);
    if (useColors && node()) {
        if (auto* img = node()->GetComponent<Image>()) img->color = isOn_ ? onColor : offColor;
        if (Node* label = node()->TryFind("Label"))
            if (auto* t = label->GetComponent<Text>()) t->color = isOn_ ? onTextColor : offTextColor;
    }
}

// The look follows state changes; the first frame shows the initial state.
void Toggle::Update(float) {
    if (!looked_) ApplyLook();
}

void Toggle::OnCloned(const CloneMap& map) {
    graphic = map.Map(graphic);
    looked_ = false;
    ToggleGroup* g = group_;
    group_ = nullptr;  // the copy was never registered
    if (g) {
        ToggleGroup* mapped = map.Map(g);
        // Join the group; never steal the "on" state from the original.
        bool on = isOn_;
        // Joins as off, then turns on only in a different group, where SetIsOn switches the others
        // off silently. In the original's own group the copy stays off.
        isOn_ = false;
        SetGroup(mapped);
        if (on && mapped != g) SetIsOn(true, false);
    }
}

}  // namespace eng
