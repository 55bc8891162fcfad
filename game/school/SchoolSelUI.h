#pragma once
// The school choice screen for a person. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;
using CommonClickDelegate = std::function<void(int)>;

class SchoolSelUI : public IUIManager {
public:
    static constexpr const char* Purpose = "选择学校";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // Opens the school choice for the person; the caller sets onCloseEvent afterwards.
    void Show(PeopleInfo* targetPeo);
    PeopleInfo* targetPeo = nullptr;
    CommonClickDelegate onCloseEvent;

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
