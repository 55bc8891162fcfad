#pragma once
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

class GridLayout : public Component {
    ENG_CLONEABLE(GridLayout)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    GridLayout() = default;
    GridLayout(const GridLayout&) = default;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Resize this node's height to the rows it holds.
    bool fitHeight = false;
    void SetCellWidth(float w) { cellSize.x = w; }
    // Columns and rows used for the current children.
    int Columns() const;
    float ContentHeight() const;
    void CalculateLayout() override;
    void SetLayout() override;
};

}  // namespace eng
