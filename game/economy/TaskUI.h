#pragma once
// The daily-task screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class TaskUI : public IUIManager {
public:
    static constexpr const char* Purpose = "每日任务";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // True while a daily task is unfinished, or finished and not claimed.
    bool IsHaveCanDoTask();

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
