#pragma once
// The one list of the scene root's 39 screens, in the fixed order of their
// Init at start-up: each row names the screen's slot, its class, the scene
// root's field for it and its layout under assets/layouts/, and builds it.
// The slot ids stay in core/ScreenRegistry.h; include this header only
// where the list itself is read (start-up, the scene root, tests).
#include <memory>
#include <span>

#include "core/ScreenRegistry.h"

namespace eng { class Node; }

struct ScreenRow {
    ScreenId id;
    const char* className;   // "FuncUI"
    const char* fieldName;   // "funcui"
    const char* layoutName;  // "func": assets/layouts/func.xml
    // Loads the layout under parent and builds the screen on it; null for
    // the message box and the toast, which the scene root owns and binds
    // after every screen (the box draws over the screens, the toast over the box).
    std::unique_ptr<IUIManager> (*make)(eng::Node* parent);
    // Builds the screen on a layout already loaded (the screen checks bind
    // every screen on copies of its layout); null where make is.
    std::unique_ptr<IUIManager> (*bind)(eng::Node* root);
    // What start-up calls on the screen: Init, or only Hide for the
    // mini-games' result box, which readies itself when a game ends.
    void (IUIManager::*startUp)();
};

// Every screen, one row per slot, in slot order (= Init order).
std::span<const ScreenRow> ScreenRows();
// The row of a slot; null outside the table.
const ScreenRow* FindScreenRow(int id);
