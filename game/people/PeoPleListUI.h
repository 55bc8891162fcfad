#pragma once
// The person picker over a message box. The full screen is not drawn yet: a plain panel
// (when one is bound) stands for it.
#include <functional>
#include <string>
#include <vector>

#include "core/IUIManager.h"
#include "ui/ScroViewList.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;

// The request of the person picker.
struct PeopleListInfo {
    using CommonClickDelegate = std::function<void(int)>;
    std::string titleStr;
    CommonClickDelegate onCloseEvent;
    std::vector<CellDataInfo*> dateInfoList;
    MyClickCellDelegate onDateClickEvent;
};

class PeoPleListUI : public IUIManager {
public:
    static constexpr const char* Purpose = "人物列表";

    void Init() override;
    void Show() override;
    void Hide() override;
    bool IsShowIng() const;
    // Back: the back sound, hide, redraw the main screen.
    void BackClick();
    // The panel that stands for the screen (may stay null).
    void BindPanel(eng::Node* panel) { panel_ = panel; }

    // Opens the list for a request.
    void Show(const PeopleListInfo& info);
    PeopleListInfo commoninfo;
    PeopleInfo* selDateInfo = nullptr;
    // A cell action: the rename pencil (-1) or the opener's callback.
    void DateCellClick(CellDataInfo* dateInfo, int type);

private:
    void Open();
    bool isShow_ = false;
    eng::Node* panel_ = nullptr;
};
