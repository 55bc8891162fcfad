#pragma once
#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/Node.h"
#include "engine/ui/Types.h"

namespace eng {

// Base of the widgets that take presses.
class Selectable : public Component {
public:
    bool interactable = true;
    // Active in the hierarchy, enabled and interactable.
    bool IsInteractable() const;
    // The node's Image by state: tinted with normalColor / pressedColor,
    // drawn in disabledColor while not interactable.
    Color normalColor = colors::White;
    Color pressedColor{216, 216, 216, 255};
    Color disabledColor{201, 194, 184, 255};
    bool pressed = false;  // held down by a pointer now
    void Draw(Painter& p) override {}
    // Pointer hooks (called by the input system). The release comes to the
    // control that was pressed, even when the pointer left it (see Canvas).
    virtual void OnPointerDown(Vec2 canvasPos) {}
    virtual void OnPointerUp(Vec2 canvasPos) {}
    // Handlers of press and release, after the hooks (canvas units). A
    // layout names them with onPress / onRelease (eng::PressActions).
    Event<Vec2> onPointerDown;
    Event<Vec2> onPointerUp;
    // The actions the layout named ("CarMoveCLick_Down:0"; "" for none).
    std::string pressAction, releaseAction;
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 canvasPos) {}
    // Whether pressing it and moving starts its own drag (sliders) instead of
    // scrolling the view it is in.
    virtual bool TakesDrag() const { return false; }
    Color CurrentTint() const;
protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

}  // namespace eng
