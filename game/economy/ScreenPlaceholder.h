#pragma once
// A plain panel for a screen whose own layout is not drawn yet: a backdrop
// over the whole parent, the screen's title and a back button.
#include <functional>
#include <string>

namespace eng { class Node; }
class GameManager;

namespace ScreenPlaceholder {

// Builds the panel under `parent` (inactive) and returns it.
eng::Node* Make(eng::Node* parent, const std::string& title, std::function<void()> onBack);

// Creates the screens of the people, school, work and event parts, gives
// each a plain panel under `root` (when a root is given) and plugs them into
// the scene root, which keeps them for the life of the app.
void RegisterAll(GameManager& gm, eng::Node* root);

}  // namespace ScreenPlaceholder
