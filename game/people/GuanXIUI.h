#pragma once
// The relatives screen. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <string>

#include "ui/PlaceholderScreen.h"

class GuanXIUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "亲人";
    explicit GuanXIUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // Leaves the screen as it is: its owner decides when it shows.
    void Init() override;
    void Show() override;

    // While set, person rows hide their rename control.
    static bool IsHideEditName;
    // "(title)" of the person's kinship stamp, or "" without a title.
    static std::string GetPeoChengHustr(PeopleInfo* info);
    // Draws one person row of a list.
    static void OnPeopleUpdateCell(ScroViewCell* cell, CellDataInfo* dataInfo, int type, int extdata);
};
