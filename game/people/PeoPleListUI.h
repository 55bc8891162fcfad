#pragma once
// The person picker over a message box. The full screen is not drawn yet: the shared
// placeholder layout stands for it.
#include <functional>
#include <string>
#include <vector>

#include "ui/PlaceholderScreen.h"
#include "ui/ScroViewList.h"

// The request of the person picker.
struct PeopleListInfo {
    using CommonClickDelegate = std::function<void(int)>;
    std::string titleStr;
    CommonClickDelegate onCloseEvent;
    std::vector<CellDataInfo*> dateInfoList;
    MyClickCellDelegate onDateClickEvent;
};

class PeoPleListUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "人物列表";
    explicit PeoPleListUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}
    using PlaceholderScreen::Show;

    void BackClick() override;

    // Opens the list for a request.
    void Show(const PeopleListInfo& info);
    PeopleListInfo commoninfo;
    PeopleInfo* selDateInfo = nullptr;
    // A cell action: the rename pencil (-1) or the opener's callback.
    void DateCellClick(CellDataInfo* dateInfo, int type);
};
