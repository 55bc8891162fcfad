#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

class ScrollRect : public Component {
    ENG_CLONEABLE(ScrollRect)
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);
    // The moving child of the viewport, and the visible window (default: this node).
    Node* content = nullptr;
    Node* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units per wheel notch.
    float scrollSensitivity = 120;
    // Keeps moving after a drag, slowing down (per second factor).
    bool inertia = true;
    float decelerationRate = 0.135f;

    // Runs with the normalised position on every change of the content's
    // position or size relative to the viewport.
    Event<Vec2> onValueChanged;

    // (0, 1) is the top-left end, (0, 0) the bottom end, (1, *) the right end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    // The content's anchored position (with a top-anchored content: 0 at the
    // top, growing as the view scrolls down).
    Vec2 ContentOffset() const;
    void SetContentOffset(Vec2 offset);
    Node* Viewport() const { return viewport ? viewport : node(); }
    // Moves the content by a delta in canvas units (drag, wheel), clamped.
    void ScrollBy(Vec2 canvasDelta);
    void StopMovement() { velocity_ = {0, 0}; }
    Vec2 Velocity() const { return velocity_; }

    // Input hooks.
    void BeginDrag();
    void Drag(Vec2 canvasDelta, float dt);
    void EndDrag();
    bool IsDragging() const { return dragging_; }

    // Checks for changes and reports them (the canvas calls it every frame).
    void Notify();
    void Update(float dt) override;
    void LateUpdate() override;
    bool IsRaycastTarget() const override { return enabled; }
    void OnCloned(const CloneMap& map) override;
private:
    Rect ContentInView() const;  // content bounds in the viewport's units
    void Clamp();
    Vec2 velocity_{0, 0};
    bool dragging_ = false;
    bool havePrev_ = false;
    Vec2 prevPos_{0, 0};
    Vec2 prevSize_{0, 0};
    Vec2 prevView_{0, 0};
};

}  // namespace eng
