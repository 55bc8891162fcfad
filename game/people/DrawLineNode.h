#pragma once
// One parent-to-child line of the family tree: from the right side of the
// parent's node to the left side of the child's, in tree coordinates.
#include "engine/ui/Types.h"

namespace eng { class Node; }

struct DrawLineNode {
    // The widget is not remembered here: a redraw takes any free one.
    eng::Node* linenode = nullptr;
    eng::Vec2 pos1{0, 0};
    eng::Vec2 pos2{0, 0};
};
