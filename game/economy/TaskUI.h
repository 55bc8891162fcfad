#pragma once
// The daily-task screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class TaskUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "每日任务";
    explicit TaskUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // True while a daily task is unfinished, or finished and not claimed.
    bool IsHaveCanDoTask();
};
