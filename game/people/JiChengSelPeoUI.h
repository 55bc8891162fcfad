#pragma once
// The heir picker: after the player's death, the dead player's children,
// grandchildren, nephews and nieces; the pick goes back to the opener, which
// opens the estate division. It serves a dead player, so no click here asks
// whether the player can still act.
#include <string>
#include <vector>

#include "ui/ScreenBase.h"
#include "people/ChengHuType2.h"
#include "ui/ScroViewList.h"

namespace eng { class Text; class Toggle; }
class PeopleInfo;

class JiChengSelPeoUI : public ScreenBase {
public:
    // root: the loaded layout jichengselpeo.xml.
    explicit JiChengSelPeoUI(eng::Node* root);

    // Binds the tabs and the list; leaves the screen as it is: its owner
    // decides when it shows.
    void Init() override;
    // Opens on the children tab, refreshed; person rows hide their pencil.
    void Show() override;
    void ForgetGame() override;
    void BackClick() override;

    ScroViewList* dateScroList = nullptr;
    PeopleInfo* selDateInfo = nullptr;
    eng::Toggle* functogarr[FunGuanXI_count] = {};
    FunGuanXI curguanxifun = FunGuanXI_home;
    // The rule line under the list.
    std::string jichengdestext;
    eng::Text* jichengdesNode = nullptr;
    // The pick callback: the tapped person and the row's button type.
    MyClickCellDelegate onDateClickEvent;

    void UpdateInfo();
    // The list last shown.
    const std::vector<CellDataInfo*>& ShownList() const { return shownList_; }
    void SetGuanXiFun(FunGuanXI tab);
    void FuncNodeClick(int index);
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // A dead person gives toast text 322; outside the children tab too little
    // affection gives a box with text 321; otherwise the pick callback runs
    // (the picker stays open).
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // The least affection toward the player an heir other than a child needs.
    static int JCNeedCof() { return -99; }
    int CommonBoxCLick(int button);
    // Shows the rename pencil again, redraws the main screen and hides the picker.
    void CLoseEvent();

private:
    std::vector<CellDataInfo*> shownList_;
};
