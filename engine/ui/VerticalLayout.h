/*
 * Fixes the axis of the linear layout to vertical, stacking children from the top down.
 */
#pragma once
#include "engine/ui/LinearLayout.h"

namespace eng {

class VerticalLayout : public LinearLayout {
    ENG_CLONEABLE(VerticalLayout)
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
    VerticalLayout(const VerticalLayout&) = default;
};

}  // namespace eng
