#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
    ENG_CLONEABLE(Button)
public:
    Button() = default;
    Button(const Button& o) : Selectable(o) {}
    Event<> onClick;
    // Presses the button from code: runs onClick when it is interactable.
    bool Click();
    void OnClick() override { Click(); }
};

}  // namespace eng
