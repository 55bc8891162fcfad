/*
 * Places a node's laid-out children in equal cells, row by row from the top left. CalculateLayout
 * can set the node's height from the row count; SetLayout reads the node's size, so that height
 * has to be in place before it runs. Both get the column count from Columns and so agree on the
 * rows.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutPass.h"

namespace eng {

int GridLayout::Columns() const {
    int n = static_cast<int>(LaidChildren(node()).size());
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (n + rows - 1) / rows);
    }
    float w = node()->RectSize().x - padding.left - padding.right;
    // A row has one gap fewer than cells, so one gap is added to the width: 320 wide, cells of 100
    // and gaps of 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column
    // that just fits.
    int cols = static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, cols);
}

float GridLayout::ContentHeight() const {
    int n = static_cast<int>(LaidChildren(node()).size());
    int cols = Columns();
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayout::CalculateLayout() {
    if (fitHeight) node()->SetSizeWithCurrentAnchors(Axis::Vertical, ContentHeight());
}

void GridLayout::SetLayout() {
    auto kids = LaidChildren(node());
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols = Columns();
    // A single short row is aligned by the cells it really has, not by the empty columns after
    // them.
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    Vec2 size = node()->RectSize();
    float usedW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    float availW = size.x - padding.left - padding.right;
    float availH = size.y - padding.top - padding.bottom;
    // The alignment value is row * 3 + column: 4 gives column 1, row 1, so half the free space
    // goes before the block on both axes.
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    float x0 = padding.left + (availW - usedW) * (col * 0.5f);
    float y0 = padding.top + (availH - usedH) * (row * 0.5f);
    for (int i = 0; i < n; ++i) {
        Node* c = kids[i];
        int cx = i % cols, cy = i / cols;
        float x = x0 + cx * (cellSize.x + spacing.x);
        float y = y0 + cy * (cellSize.y + spacing.y);
        c->anchorMin = {0, 1};
        c->anchorMax = {0, 1};
        c->sizeDelta = cellSize;
        // Here y runs down from the top, but node positions run up, hence the minus. A cell of 100
        // x 100 at x 110, y 0 with its pivot in the middle lands at (160, -50).
        c->anchoredPosition = {x + c->pivot.x * cellSize.x, -(y + (1 - c->pivot.y) * cellSize.y)};
    }
}

}  // namespace eng
