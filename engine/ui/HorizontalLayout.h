/*
 * Fixes LinearLayout to the horizontal axis; placing the children is left to that base.
 */
#pragma once
#include "engine/ui/LinearLayout.h"

namespace eng {

class HorizontalLayout : public LinearLayout {
    ENG_CLONEABLE(HorizontalLayout)
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
    HorizontalLayout(const HorizontalLayout&) = default;
};

}  // namespace eng
