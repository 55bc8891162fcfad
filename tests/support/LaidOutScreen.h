#pragma once
// A screen for a test that drives one screen by hand, built the way the game
// builds it: its real layout file is loaded under a parent node of its own and
// the layout's top node is handed to the screen's constructor.
//
//   testsupport::LaidOutScreen<FriendUI> ui{"friend"};
//   ui.Init();
//   ui.Show();
//
// The layout is loaded before the screen is made (a base made first), and the
// screen is used as the screen itself (`&ui` is a FriendUI*).
#include <memory>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "ui/LayoutWidgets.h"

namespace testsupport {

class LayoutHolder {
protected:
    explicit LayoutHolder(const std::string& layout) : parent_(std::make_unique<eng::Node>("screenparent")) {
        LayoutWidgets::Register();
        top_ = eng::LoadLayout(layout, parent_.get());
    }
    std::unique_ptr<eng::Node> parent_;
    eng::Node* top_ = nullptr;
};

template <class Screen>
class LaidOutScreen : private LayoutHolder, public Screen {
public:
    explicit LaidOutScreen(const std::string& layout) : LayoutHolder(layout), Screen(top_) {}
};

}  // namespace testsupport
