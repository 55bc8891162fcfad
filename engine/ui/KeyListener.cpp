/*
 * Records each listener from construction to destruction, so a raw pointer can be tested without
 * following it; a copy takes over repeats but not the event handlers.
 */
#include "engine/ui/KeyListener.h"

#include <unordered_set>

namespace eng {

namespace {
std::unordered_set<const KeyListener*>& Alive() {
    static std::unordered_set<const KeyListener*> s;
    return s;
}
}  // namespace

KeyListener::KeyListener() { Alive().insert(this); }
KeyListener::KeyListener(const KeyListener& o) : Component(o), repeats(o.repeats) { Alive().insert(this); }
KeyListener::~KeyListener() { Alive().erase(this); }

bool KeyListener::IsAlive(const KeyListener* listener) { return listener && Alive().count(listener) > 0; }

}  // namespace eng
