#pragma once
// The common part of a screen whose full layout is not drawn yet: it keeps
// whether it shows, and a plain panel (when one is bound, see
// ScreenPlaceholder::Make) stands for it.
#include <functional>

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;
using CommonClickDelegate = std::function<void(int)>;

class PlaceholderScreen : public IUIManager {
public:
    // Hides the screen.
    void Init() override;
    // Shows the screen above its siblings.
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    virtual void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

protected:
    // Marks the screen shown and brings its panel to the front.
    void Open();
    static void PlayBackSound();
    // Redraws the main screen.
    static void RedrawMain();
    // Shows or hides the stamina bar.
    static void ShowFlyBar(bool show);

    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
