#pragma once
// The job card of another person. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include "ui/PersonScreen.h"

class WorkBoxUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "工作详情";
    explicit WorkBoxUI(eng::Node* root = nullptr) : PersonScreen(root, Purpose) {}

    void BackClick() override;
};
