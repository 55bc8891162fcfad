#pragma once
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

// Something that draws in its node's rectangle with a colour.
class Graphic : public Component {
public:
    Color color = colors::White;
    // Whether the pointer hits it (and is stopped by it).
    bool raycastTarget = true;
    bool IsRaycastTarget() const override { return enabled && raycastTarget; }
    void SetColor(Color c) { color = c; }
protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace eng
