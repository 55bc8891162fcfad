#pragma once
// What a layout group reads of its children, and laying out a subtree at once.
#include <vector>

#include "engine/ui/Node.h"

namespace eng {

// The size a layout group gives a child that it controls: a LayoutElement's,
// a text's preferred height, a nested group's content, else the current size.
float PreferredSize(const Node* child, Axis axis);

// The children a layout group places: active, alive and not ignoring layout.
std::vector<Node*> LaidChildren(const Node* n);

// Lays out a subtree at once (sizes bottom-up, then places top-down), so that
// sizes and preferred heights read right after are current.
void ForceRebuildLayoutImmediate(Node* node);

}  // namespace eng
