#pragma once
// The person picker: a few persons in person rows under a title, opened over
// the message box that talks about them (which stays open beneath), or by a
// family-tree node. The opener's request carries the title, the persons and
// two optional callbacks; a row's rename pencil opens the rename dialog.
#include <string>
#include <vector>

#include "ui/ScreenBase.h"
#include "ui/ScroViewList.h"

namespace eng { class Text; }
class PeopleInfo;

// The request of the person picker.
struct PeopleListInfo {
    // "" gives the default title.
    std::string titleStr;
    // Called with 0 when the list closes; may be empty.
    CommonClickDelegate onCloseEvent;
    // The persons, in this order (every one a PeopleInfo).
    std::vector<CellDataInfo*> dateInfoList;
    // Every row action but the pencil; may be empty.
    MyClickCellDelegate onDateClickEvent;
};

class PeoPleListUI : public ScreenBase {
public:
    // root: the loaded layout peoplelist.xml.
    explicit PeoPleListUI(eng::Node* root);

    void Init() override;
    // Brings the list to the front and redraws it from the top.
    void Show() override;
    void ForgetGame() override;
    // Opens the list for a request.
    void Show(const PeopleListInfo& info);
    // Redraws the rows; b scrolls back to the top.
    void UpdateInfo(bool b);
    void DireUpdate();
    // Replaces the persons of the open request and redraws in place.
    void DirUpdateList(const std::vector<CellDataInfo*>& datelist);
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // -1 (the pencil) opens the rename dialog; any other action goes to the
    // request's callback, if it has one.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // The rename dialog's answer: a change is logged and toasted.
    int EidtCallBack(int type, const std::string& inpoutStr);
    // The close callback, then the main screen redraws, then the list hides.
    void BackClick() override;

    eng::Text* titletext = nullptr;
    ScroViewList* dateScroList = nullptr;
    PeopleInfo* selDateInfo = nullptr;
    PeopleListInfo commoninfo;
    std::string oldName;
};
