#pragma once
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

class LinearLayout : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Set the children's size across / along the axis from their preferred size.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Stretch the children across the group.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Resize this node along the axis to fit the children.
    bool fitContent = false;
    float ContentSize() const;  // along the axis, padding included
    void CalculateLayout() override;
    void SetLayout() override;
protected:
    explicit LinearLayout(Axis axis) : axis_(axis) {}
    LinearLayout(const LinearLayout&) = default;
    Axis axis_;
};

}  // namespace eng
