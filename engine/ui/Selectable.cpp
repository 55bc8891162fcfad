/*
 * Decides whether a widget accepts presses and which tint it shows; not being interactable
 * outranks being pressed.
 */
#include "engine/ui/Selectable.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return enabled && interactable && node() && node()->IsActiveInHierarchy();
}

Color Selectable::CurrentTint() const {
    if (!interactable) return disabledColor;
    if (pressed) return pressedColor;
    return normalColor;
}

}  // namespace eng
