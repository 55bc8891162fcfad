#pragma once
// The list of the player's studied majors. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class AbilityListUI : public IUIManager {
public:
    static constexpr const char* Purpose = "专业能力";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
