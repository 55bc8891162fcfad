/*
 * Measures children for the layout groups and runs their layout on demand over a subtree. CalcPass
 * goes bottom-up so a group can size itself from children already computed; SetPass goes top-down
 * so a child is placed before it lays out its own children. LinearLayout calls back into
 * PreferredSize and LaidChildren from both hooks.
 */
#include "engine/ui/LayoutPass.h"

#include <vector>

#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"

namespace eng {

// The order of the tests is the priority. A negative LayoutElement value counts as unset for that
// axis alone and falls through, while 0 is a real size and is returned.
float PreferredSize(const Node* child, Axis axis) {
    bool v = axis == Axis::Vertical;
    if (auto* le = child->GetComponent<LayoutElement>()) {
        float p = v ? le->preferredHeight : le->preferredWidth;
        if (p >= 0) return p;
    }
    if (auto* t = child->GetComponent<Text>()) return v ? t->PreferredHeight() : t->PreferredWidth();
    if (auto* ll = child->GetComponent<LinearLayout>()) {
        if (ll->fitContent) return ll->ContentSize();
    }
    if (auto* g = child->GetComponent<GridLayout>()) {
        if (v && g->fitHeight) return g->ContentHeight();
    }
    Vec2 s = child->RectSize();
    return v ? s.y : s.x;
}

static bool Laid(const Node* c) {
    if (!c->ActiveSelf() || c->IsDestroyed()) return false;
    if (auto* le = c->GetComponent<LayoutElement>()) return !le->ignoreLayout;
    return true;
}

std::vector<Node*> LaidChildren(const Node* n) {
    std::vector<Node*> v;
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (Laid(n->Child(i))) v.push_back(n->Child(i));
    return v;
}

static void CalcPass(Node* n) {
    if (!n->ActiveSelf()) return;
    for (size_t i = 0; i < n->ChildCount(); ++i) CalcPass(n->Child(i));
    for (auto& c : n->Components())
        if (c->enabled) c->CalculateLayout();
}

static void SetPass(Node* n) {
    if (!n->ActiveSelf()) return;
    for (auto& c : n->Components())
        if (c->enabled) c->SetLayout();
    for (size_t i = 0; i < n->ChildCount(); ++i) SetPass(n->Child(i));
}

// Inactive nodes stop both passes, so nothing below them is updated.
void ForceRebuildLayoutImmediate(Node* node) {
    if (!node) return;
    // Twice: sizes that depend on widths set by the parent settle in the second round.
    for (int k = 0; k < 2; ++k) {
        CalcPass(node);
        SetPass(node);
    }
}

}  // namespace eng
