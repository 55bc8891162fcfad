#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace eng {

ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
      scrollSensitivity(o.scrollSensitivity), inertia(o.inertia), decelerationRate(o.decelerationRate) {}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

Rect ScrollRect::ContentInView() const {
    Node* v = Viewport();
    Rect l = content->LocalRect();
    Vec2 a = v->WorldToLocal(content->LocalToWorld({l.x, l.y}));
    Vec2 b = v->WorldToLocal(content->LocalToWorld({l.x + l.w, l.y + l.h}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    Rect v = Viewport()->LocalRect();
    Rect c = ContentInView();
    auto axis = [](float vMin, float vSize, float cMin, float cSize) {
        float hidden = cSize - vSize;
        if (hidden <= 0.001f) return vMin > cMin + 0.001f ? 1.0f : 0.0f;
        return (vMin - cMin) / hidden;
    };
    return {axis(v.x, v.w, c.x, c.w), axis(v.y, v.h, c.y, c.h)};
}

// Moves the content by a delta given in viewport units.
static void MoveContent(Node* content, Node* viewport, Vec2 delta) {
    Node* parent = content->Parent();
    Vec2 vs = viewport->WorldScale();
    Vec2 ps = parent ? parent->WorldScale() : Vec2{1, 1};
    float kx = ps.x != 0 ? vs.x / ps.x : 1, ky = ps.y != 0 ? vs.y / ps.y : 1;
    content->anchoredPosition.x += delta.x * kx;
    content->anchoredPosition.y += delta.y * ky;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    if (!content) return;
    Rect v = Viewport()->LocalRect();
    Rect c = ContentInView();
    Vec2 d{0, 0};
    float hx = c.w - v.w, hy = c.h - v.h;
    p.x = std::clamp(p.x, 0.0f, 1.0f);
    p.y = std::clamp(p.y, 0.0f, 1.0f);
    d.x = (hx > 0 ? v.x - p.x * hx : v.x) - c.x;
    d.y = (hy > 0 ? v.y - p.y * hy : v.yMax() - c.h) - c.y;
    MoveContent(content, Viewport(), d);
    StopMovement();
    Notify();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

Vec2 ScrollRect::ContentOffset() const { return content ? content->anchoredPosition : Vec2{0, 0}; }

void ScrollRect::SetContentOffset(Vec2 offset) {
    if (!content) return;
    content->anchoredPosition = offset;
    Notify();
}

void ScrollRect::Clamp() {
    if (!content) return;
    Rect v = Viewport()->LocalRect();
    Rect c = ContentInView();
    Vec2 d{0, 0};
    if (horizontal) {
        float hidden = c.w - v.w;
        if (hidden <= 0) d.x = v.x - c.x;
        else d.x = std::clamp(c.x, v.x - hidden, v.x) - c.x;
    }
    if (vertical) {
        float hidden = c.h - v.h;
        if (hidden <= 0) d.y = (v.yMax() - c.h) - c.y;
        else d.y = std::clamp(c.y, v.y - hidden, v.y) - c.y;
    }
    if (std::fabs(d.x) > 0.0001f || std::fabs(d.y) > 0.0001f) {
        MoveContent(content, Viewport(), d);
        if (std::fabs(d.x) > 0.0001f) velocity_.x = 0;
        if (std::fabs(d.y) > 0.0001f) velocity_.y = 0;
    }
}

void ScrollRect::ScrollBy(Vec2 canvasDelta) {
    if (!content) return;
    Vec2 vs = Viewport()->WorldScale();
    Vec2 d{horizontal && vs.x != 0 ? canvasDelta.x / vs.x : 0, vertical && vs.y != 0 ? canvasDelta.y / vs.y : 0};
    MoveContent(content, Viewport(), d);
    Clamp();
    Notify();
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    velocity_ = {0, 0};
}

void ScrollRect::Drag(Vec2 canvasDelta, float dt) {
    ScrollBy(canvasDelta);
    if (dt > 0.0001f) {
        Vec2 v{horizontal ? canvasDelta.x / dt : 0, vertical ? canvasDelta.y / dt : 0};
        velocity_ = velocity_ * 0.5f + v * 0.5f;
    }
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::Update(float dt) {
    if (dragging_ || !content || dt <= 0) return;
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) {
        velocity_ = {0, 0};
        return;
    }
    ScrollBy(velocity_ * dt);
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!dragging_) Clamp();
    Notify();
}

void ScrollRect::Notify() {
    if (!content) return;
    Vec2 pos = content->anchoredPosition;
    Vec2 size = content->RectSize();
    Vec2 view = Viewport()->RectSize();
    if (!havePrev_) {
        havePrev_ = true;
        prevPos_ = pos;
        prevSize_ = size;
        prevView_ = view;
        return;
    }
    if (pos == prevPos_ && size == prevSize_ && view == prevView_) return;
    prevPos_ = pos;
    prevSize_ = size;
    prevView_ = view;
    onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace eng
