#pragma once
// The relatives screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <string>

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class GuanXIUI : public IUIManager {
public:
    static constexpr const char* Purpose = "亲人";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // While set, person rows hide their rename control.
    static bool IsHideEditName;
    // "(title)" of the person's kinship stamp, or "" without a title.
    static std::string GetPeoChengHustr(PeopleInfo* info);
    // Draws one person row of a list.
    static void OnPeopleUpdateCell(ScroViewCell* cell, CellDataInfo* dataInfo, int type, int extdata);

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
