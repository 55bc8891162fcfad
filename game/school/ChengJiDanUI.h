#pragma once
// The report card of a graduation. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>
#include <vector>

#include "core/IUIManager.h"
#include "core/ScreenRegistry.h"
#include "school/SchoolManager.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

class ChengJiDanUI : public IUIManager, public IShowingScreen {
public:
    static constexpr const char* Purpose = "成绩单";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const override;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // Shows the results of a graduation. Without a panel to answer on, the
    // card is confirmed at once, so set onBtnClick first.
    void Show(PeopleInfo* peo, const std::vector<KaoShiResultInfo>& results);
    PeopleInfo* targetPeo = nullptr;
    std::vector<KaoShiResultInfo> resultList;
    // The card's button.
    std::function<int(int)> onBtnClick;
    void BtnClick();

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
