#pragma once
// The rename dialog. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <string>

#include "core/IUIManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class InputNameUI : public IUIManager {
public:
    static constexpr const char* Purpose = "改名";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // The text with every apostrophe, double quote, ampersand, less-than and
    // greater-than sign replaced by a hyphen.
    static std::string DelSpecialStr(const std::string& text);

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
