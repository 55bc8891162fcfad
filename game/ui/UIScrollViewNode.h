#pragma once
// The scroll-and-zoom host of the family tree: it sizes the scrolled area,
// scales it, and has the tree redraw its visible part on every scroll.
// It sits on the node of the scroll view; the content is pinned to the
// view's left edge at half height, so the content position reads (0, 0)
// at the left edge, vertically centred, and zoom scales about that point.
#include "engine/ui/Node.h"

class JiaZuTree;
namespace eng { class ScrollRect; }

class UIScrollViewNode : public eng::Component {
public:
    UIScrollViewNode() = default;

    // Set by the tree when it lays itself out.
    JiaZuTree* jiazutree = nullptr;
    eng::Node* _scroviewRect = nullptr;
    eng::Node* _contentRect = nullptr;
    eng::ScrollRect* scrollRect = nullptr;
    // Carries the tree's line and node layers inside the content.
    eng::Node* treeRootNode = nullptr;

    // The scroll view, set up on first use.
    eng::ScrollRect* GetScrollRect();
    void OnScrollRectValueChange(eng::Vec2 position);
    void UpdateScroView(float y) {}
    void ScaleView(float factor);
    // The zoom the content is drawn at now.
    float Scale() const { return _contentRect ? _contentRect->localScale.x : 1.0f; }
    eng::Vec2 GetViewSize();
    // Sizes the content to at least the view, puts the tree's root element
    // at startPos from the content's top-left corner, scrolls to the left
    // edge half way down and draws the first window.
    void UpdateShow(eng::Vec2 startPos, float w, float h);
};
