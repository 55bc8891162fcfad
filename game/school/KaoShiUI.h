#pragma once
// The exam paper screen. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>
#include <string>

#include "core/IUIManager.h"
#include "core/ScreenRegistry.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class KaoShiUI : public IUIManager, public IShowingScreen {
public:
    static constexpr const char* Purpose = "考试";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const override;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // Opens a paper for a school and subject.
    void Show(SchoolInfo* school, int learntype, const std::string& title, int totalcount);
    SchoolInfo* targetSchool = nullptr;
    int learnType = 0;
    std::string titleStr;
    int totalCount = 0;
    // Called with the number of right answers when the paper is handed in.
    std::function<int(int)> onfinishKaoshi;

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
