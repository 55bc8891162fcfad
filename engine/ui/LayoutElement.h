#pragma once
#include "engine/ui/Node.h"

namespace eng {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what a layout group reads of a child.
class LayoutElement : public Component {
    ENG_CLONEABLE(LayoutElement)
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;
    bool ignoreLayout = false;
    float preferredWidth = -1;   // < 0: not set
    float preferredHeight = -1;
};

}  // namespace eng
