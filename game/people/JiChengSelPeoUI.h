#pragma once
// The heir picker. The full screen is not drawn yet: the shared
// placeholder layout stands for it.

#include "ui/PlaceholderScreen.h"
#include "ui/ScroViewList.h"

class JiChengSelPeoUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "选择继承人";
    explicit JiChengSelPeoUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    // Leaves the screen as it is: its owner decides when it shows.
    void Init() override;
    void Show() override;
    void BackClick() override;

    // The pick callback: the tapped person and the row's button type.
    MyClickCellDelegate onDateClickEvent;
    // A tap on a person: a dead one gives toast text 322, too little affection
    // a box with text 321, otherwise the pick callback runs (the picker stays open).
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // The children tab is the first; other tabs need affection toward the player.
    int curTab = 0;
    // Shows the rename pencil again, redraws the main screen and hides the picker.
    void CLoseEvent();
};
