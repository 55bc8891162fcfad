#pragma once
// A panel that asks for the keyboard: while no input field has the focus,
// key-down and key-up of every key go to the topmost active listener (the
// last one in draw order whose node is active). The key-up of a key goes to
// the listener that got its key-down, even when another panel came on top
// in between, so a key held to steer is always let go.
//
//   auto* keys = panel->AddComponent<eng::KeyListener>();
//   keys->onKeyDown = [this](eng::Key k) { if (k == eng::Key::Left) Steer(0, true); };
//
// Held keys repeat as the system sends them only when `repeats` is set.
#include "engine/ui/Event.h"
#include "engine/ui/Key.h"
#include "engine/ui/Node.h"

namespace eng {

class KeyListener : public Component {
    ENG_CLONEABLE(KeyListener)
public:
    KeyListener();
    KeyListener(const KeyListener& o);
    ~KeyListener() override;
    Event<Key> onKeyDown;
    Event<Key> onKeyUp;
    bool repeats = false;
    // Whether a listener is still alive (the canvas keeps raw pointers to the
    // listeners that hold a key down).
    static bool IsAlive(const KeyListener* listener);
};

}  // namespace eng
