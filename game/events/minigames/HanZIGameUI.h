#pragma once
// The odd-character spotting game. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>

#include "core/IUIManager.h"
#include "events/minigames/GameResultUI.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class HanZIGameUI : public IUIManager {
public:
    static constexpr const char* Purpose = "找不同";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // Called when the player confirms the result box; true for a won game.
    SamllGameDelegate gameEndCallback;

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
