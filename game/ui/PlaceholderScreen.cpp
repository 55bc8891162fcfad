/*
 * Fills the shared layout's title and wires its back button, given a root.
 */
#include "ui/PlaceholderScreen.h"

#include "engine/ui/Widgets.h"

PlaceholderScreen::PlaceholderScreen(eng::Node* root, const char* title) : ScreenBase(root, LayoutFile) {
    if (!Root()) return;
    Part<eng::Text>("title")->SetText(title);
    OnClick("back", [this] { BackClick(); });
}
