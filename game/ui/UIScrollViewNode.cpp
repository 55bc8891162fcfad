/*
 * Manages the scrolling area around a tree: it sizes, scales and positions the content and reports
 * its position to jiazutree on each scroll. ScaleView, GetViewSize and UpdateShow go through
 * GetScrollRect, which does the set-up on first use.
 */
#include "ui/UIScrollViewNode.h"

#include <algorithm>

#include "engine/ui/ScrollRect.h"
#include "people/JiaZuTree.h"

eng::ScrollRect* UIScrollViewNode::GetScrollRect() {
    if (scrollRect) return scrollRect;
    scrollRect = node()->Get<eng::ScrollRect>();
    if (!scrollRect) return nullptr;
    _scroviewRect = scrollRect->Viewport();
    _contentRect = scrollRect->content;
    if (_contentRect) {
        _contentRect->anchorMin = _contentRect->anchorMax = {0, 0.5f};
        _contentRect->pivot = {0, 0.5f};
        _contentRect->anchoredPosition = {0, 0};
    }
    // Later calls return early once scrollRect is set, so the listener is added once.
    scrollRect->onValueChanged.AddListener([this](eng::Vec2 p) { OnScrollRectValueChange(p); });
    return scrollRect;
}

void UIScrollViewNode::OnScrollRectValueChange(eng::Vec2 /*position*/) {
    if (jiazutree && _contentRect) jiazutree->UpdateByView(_contentRect->anchoredPosition);
}

void UIScrollViewNode::ScaleView(float factor) {
    if (!GetScrollRect() || !_contentRect) return;
    _contentRect->localScale = {factor, factor};
}

eng::Vec2 UIScrollViewNode::GetViewSize() {
    if (!GetScrollRect() || !_scroviewRect) return {0, 0};
    return _scroviewRect->RectSize();
}

void UIScrollViewNode::UpdateShow(eng::Vec2 startPos, float w, float h) {
    if (!GetScrollRect() || !_contentRect) return;
    const eng::Vec2 view = GetViewSize();
    // The content is never smaller than the view: a view of 800 x 600 and a tree of 1200 x 400
    // give 1200 x 600.
    _contentRect->sizeDelta = {std::max(view.x, w), std::max(view.y, h)};
    if (treeRootNode) {
        treeRootNode->anchorMin = treeRootNode->anchorMax = {0, 1};
        treeRootNode->anchoredPosition = startPos;
    }
    scrollRect->SetNormalizedPosition({0, 0.5f});
    // Called directly so that the tree is updated even if the scroll position did not change.
    OnScrollRectValueChange(scrollRect->NormalizedPosition());
}
