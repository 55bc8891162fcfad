#pragma once
// A screen whose own layout is not drawn yet: the screen base on the shared
// placeholder layout (the screen's title, a short note and a back button).
// Building the screen means giving it its own layout and deriving it from
// ScreenBase instead (see ScreenBase.h).
#include <functional>

#include "ui/ScreenBase.h"

class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;
using CommonClickDelegate = std::function<void(int)>;

class PlaceholderScreen : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "placeholder";

    // root: the loaded placeholder layout (null: no layout); the title is
    // shown on it and its back button calls BackClick.
    PlaceholderScreen(eng::Node* root, const char* title);
};
