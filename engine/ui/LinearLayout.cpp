/*
 * Stacks a node's children in a row or column. CalculateLayout runs first and, with fitContent,
 * resizes the group from ContentSize; SetLayout then reads that size and writes the children's
 * anchors, sizes and positions. Both take their children from LaidChildren, so skipped ones add
 * neither size nor spacing.
 */
#include "engine/ui/LinearLayout.h"

#include <vector>

#include "engine/ui/LayoutPass.h"

namespace eng {

float LinearLayout::ContentSize() const {
    auto kids = LaidChildren(node());
    bool v = axis_ == Axis::Vertical;
    float total = v ? padding.top + padding.bottom : padding.left + padding.right;
    bool control = v ? childControlHeight : childControlWidth;
    for (Node* c : kids) total += control ? PreferredSize(c, axis_) : (v ? c->RectSize().y : c->RectSize().x);
    // The empty check matters because size() is unsigned and 0 - 1 would wrap. Three children of
    // 40 with spacing 5 and padding 10 + 10 give 20 + 120 + 10 = 150.
    if (!kids.empty()) total += spacing * (kids.size() - 1);
    return total;
}

void LinearLayout::CalculateLayout() {
    if (fitContent) node()->SetSizeWithCurrentAnchors(axis_, ContentSize());
}

void LinearLayout::SetLayout() {
    auto kids = LaidChildren(node());
    if (kids.empty()) return;
    bool v = axis_ == Axis::Vertical;
    Vec2 size = node()->RectSize();
    float availW = size.x - padding.left - padding.right;
    float availH = size.y - padding.top - padding.bottom;
    // The alignment value is read as row * 3 + column: 5 gives row 1, column 2. Half of each index
    // is the share of free space placed before the content: 0, 0.5 or 1.
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Sizes first.
    std::vector<Vec2> sizes;
    for (Node* c : kids) {
        Vec2 s = c->RectSize();
        if (childControlWidth) s.x = v ? PreferredSize(c, Axis::Horizontal) : PreferredSize(c, Axis::Horizontal);
        if (childControlHeight) s.y = PreferredSize(c, Axis::Vertical);
        // Stretching comes after the preferred size and so replaces it.
        if (v && childForceExpandWidth) s.x = availW;
        if (!v && childForceExpandHeight) s.y = availH;
        sizes.push_back(s);
    }
    float along = 0;
    for (auto& s : sizes) along += v ? s.y : s.x;
    along += spacing * (kids.size() - 1);
    float pos = v ? padding.top + (availH - along) * (row * 0.5f) : padding.left + (availW - along) * (col * 0.5f);
    // Children longer than the group start at the padding and overflow at the far end, whatever
    // the alignment.
    if (pos < (v ? padding.top : padding.left)) pos = v ? padding.top : padding.left;
    for (size_t i = 0; i < kids.size(); ++i) {
        Node* c = kids[i];
        Vec2 s = sizes[i];
        c->anchorMin = {0, 1};
        c->anchorMax = {0, 1};
        c->sizeDelta = s;
        float x, y;  // top-left corner from the group's top-left, y down
        if (v) {
            x = padding.left + (availW - s.x) * (col * 0.5f);
            y = pos;
            pos += s.y + spacing;
        } else {
            x = pos;
            y = padding.top + (availH - s.y) * (row * 0.5f);
            pos += s.x + spacing;
        }
        // Converts a top-left corner with y down to a pivot offset with y up: corner (10, 20),
        // size 100 x 40 and a centred pivot give (60, -40).
        c->anchoredPosition = {x + c->pivot.x * s.x, -(y + (1 - c->pivot.y) * s.y)};
    }
}

}  // namespace eng
