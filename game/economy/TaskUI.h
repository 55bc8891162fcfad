#pragma once
// The daily-task screen: today's 17 tasks, each with its progress toward its
// target and, once finished, the claim of its reward. It also tells the main
// screen whether the task button's red dot should be on.
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class CellDataInfo;
class ScroViewCell;
class ScroViewList;
class TaskInfo;

class TaskUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "task";

    // The screen's layout (layouts/task.xml), already loaded; may be null.
    explicit TaskUI(eng::Node* root);

    eng::Text* numtext = nullptr;
    ScroViewList* dateScroList = nullptr;
    TaskInfo* selDateInfo = nullptr;

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // Type 1 is the claim button of the row; other types only remember it.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // True while a daily task is unfinished, or finished and not claimed.
    bool IsHaveCanDoTask();
};
