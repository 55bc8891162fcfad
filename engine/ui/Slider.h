#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Node.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Types.h"

namespace eng {

class Slider : public Selectable {
    ENG_CLONEABLE(Slider)
public:
    enum class Direction { LeftToRight, BottomToTop };
    Slider() = default;
    Slider(const Slider& o);
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    float Value() const { return value_; }
    // Clamped to min..max (rounded with wholeNumbers); onValueChanged runs
    // when it changed and notify is set.
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);
    Event<float> onValueChanged;
    // Parts: the filled part (stretched to the value) and the handle.
    Node* fillRect = nullptr;
    Node* handleRect = nullptr;
    void OnPointerDown(Vec2 canvasPos) override;
    void OnDrag(Vec2 canvasPos) override;
    bool TakesDrag() const override { return true; }
    void SetLayout() override;
    void OnCloned(const CloneMap& map) override;
private:
    void SetFromPointer(Vec2 canvasPos);
    float value_ = 0;
};

}  // namespace eng
