#pragma once
// The player's skill screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"

class SkillUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "技能";
    explicit SkillUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
};
