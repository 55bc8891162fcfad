#pragma once
// The school choice: every school of the person's next level with its
// grade, the fee of the whole programme and the entrance line. A school the
// last graduation score does not reach is refused; a university first asks
// for a major. Then the question who pays, the fee, the enrolment, and for
// the player the congratulation that leads to the school screen.
#include <memory>
#include <string>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class ScroViewCell;
class ScroViewList;

class SchoolSelUI : public ScreenBase {
public:
    // root: the loaded layout "schoolsel" (null: a screen without a panel, for tests).
    explicit SchoolSelUI(eng::Node* root);
    ~SchoolSelUI() override;

    eng::Text* titletext = nullptr;
    eng::Text* scoretext = nullptr;
    ScroViewList* dateScroList = nullptr;
    SchoolInfo* selDateInfo = nullptr;  // the offer picked (one of offers)
    PeopleInfo* targetPeo = nullptr;
    int selzhuanye = 0;                 // the major picked, 0 for none
    // Run with 0 after a child's enrolment; set by the caller after Show.
    CommonClickDelegate onCloseEvent;

    // This showing's offers, one per school of the level, in id order.
    std::vector<std::unique_ptr<SchoolInfo>> offers;
    // The texts shown, also without a panel.
    std::string titleStr, scoreStr;

    void Init() override;
    // Opens the choice for the person (no major yet, no close callback).
    void Show(PeopleInfo* _targetPeo);
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    void ZhuanYeSelCallback(int type);
    // Who pays: the player's box (parents or self) or a child's (the player).
    void XunWenEvent();
    int CellBoxClick(int type);
    int ChildBoxClick(int type);
    int GoToSchool();
    int GoToSchoolBoxClick(int type);
    void BackClick() override;

    // Whether the person's last score reaches the offer's entrance line (none reaches always).
    bool ReachesLine(const SchoolInfo* offer) const;

private:
    std::string FeeText() const;
};
