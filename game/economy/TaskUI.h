#pragma once
// The daily-task screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.

#include "economy/PlaceholderScreen.h"

class TaskUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "每日任务";

    // True while a daily task is unfinished, or finished and not claimed.
    bool IsHaveCanDoTask();
};
