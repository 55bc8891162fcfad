#pragma once
// The improvement courses for a person. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include "ui/PersonScreen.h"

class TiShengUI : public PersonScreen {
public:
    static constexpr const char* Purpose = "提升";
    explicit TiShengUI(eng::Node* root = nullptr) : PersonScreen(root, Purpose) {}

    void BackClick() override;
};
