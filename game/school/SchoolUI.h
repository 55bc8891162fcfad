#pragma once
// The study screen of the current school. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;
using CommonClickDelegate = std::function<void(int)>;

class SchoolUI : public IUIManager {
public:
    static constexpr const char* Purpose = "学校";

    void Init() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // The player's own school.
    void Show() override;
    // The school of a person (the player or a child).
    void Show(PeopleInfo* peo);
    PeopleInfo* targetPeo = nullptr;
    CommonClickDelegate onCloseEvent;

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
