/*
 * Turns a pointer position or a value set by code into a number between minValue and maxValue, and
 * places the fill and handle to match. Presses and drags become a 0..1 fraction in SetFromPointer,
 * then pass through SetNormalizedValue to SetValue, which does the limiting, rounding, layout and
 * event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

// onValueChanged is not copied. The part pointers still name the original's nodes until OnCloned
// maps them.
Slider::Slider(const Slider& o)
    : Selectable(o), minValue(o.minValue), maxValue(o.maxValue), wholeNumbers(o.wholeNumbers),
      direction(o.direction), fillRect(o.fillRect), handleRect(o.handleRect), value_(o.value_) {}

void Slider::SetValue(float v, bool notify) {
    // NaN would pass through the clamp and never equal value_, so it is replaced first.
    if (!std::isfinite(v)) v = minValue;
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    // Moves the parts before the handlers run, so they see the new layout.
    SetLayout();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), notify);
}

void Slider::SetFromPointer(Vec2 canvasPos) {
    if (!IsInteractable()) return;
    Vec2 l = node()->WorldToLocal(canvasPos);
    Rect r = node()->LocalRect();
    // With r.x = -50, r.w = 200 and l.x = 0, t is 0.25; an empty rectangle gives 0.
    float t = direction == Direction::LeftToRight ? (r.w > 0 ? (l.x - r.x) / r.w : 0)
                                                   : (r.h > 0 ? (l.y - r.y) / r.h : 0);
    SetNormalizedValue(t, true);
}

void Slider::OnPointerDown(Vec2 canvasPos) { SetFromPointer(canvasPos); }
void Slider::OnDrag(Vec2 canvasPos) { SetFromPointer(canvasPos); }

void Slider::SetLayout() {
    float t = NormalizedValue();
    bool h = direction == Direction::LeftToRight;
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = h ? Vec2{t, 1} : Vec2{1, t};
        fillRect->sizeDelta = {0, 0};
        fillRect->anchoredPosition = {0, 0};
    }
    if (handleRect) {
        Vec2 sd = handleRect->sizeDelta;
        handleRect->anchorMin = h ? Vec2{t, 0} : Vec2{0, t};
        handleRect->anchorMax = h ? Vec2{t, 1} : Vec2{1, t};
        handleRect->pivot = {0.5f, 0.5f};
        handleRect->anchoredPosition = {0, 0};
        handleRect->sizeDelta = h ? Vec2{sd.x, 0} : Vec2{0, sd.y};
    }
}

void Slider::OnCloned(const CloneMap& map) {
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

}  // namespace eng
