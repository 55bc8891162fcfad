#pragma once
// The sample screen (assets/layouts/sample.xml) with its list rows and its
// seven-axis chart filled in: what `lifegame --sample` shows, and the scene
// the engine's tests draw (the test-support library builds it in too).
#include "engine/ui/Node.h"

namespace eng {

// Loads the sample under `parent` and fills it: `rows` list rows cloned from
// the template, the chart's mesh, the buttons' handlers (they count clicks
// into the title). Throws LayoutError like LoadLayout.
Node* BuildSampleScreen(Node* parent, int rows = 20);

}  // namespace eng
