#pragma once
// The school screen: one person's school, grade and knowledge, and the
// subjects taught there. A tap on a subject is an extra study of it, paid
// with the player's stamina, also when a child's study is supervised.
#include <string>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; }
class CellDataInfo;
class PeopleInfo;
class SchoolInfo;
class SchoolLearnInfo;
class ScroViewCell;
class ScroViewList;

class SchoolUI : public ScreenBase {
public:
    // root: the loaded layout "school" (null: a screen without a panel, for tests).
    explicit SchoolUI(eng::Node* root);

    eng::Text* titletext = nullptr;
    eng::Text* nianjitext = nullptr;
    eng::Text* zhishitext = nullptr;
    eng::Text* lvltext = nullptr;
    eng::Text* zinvnametext = nullptr;
    eng::Text* zinvjiandutext = nullptr;
    eng::Text* selfdestext = nullptr;
    ScroViewList* dateScroList = nullptr;
    SchoolLearnInfo* selDateInfo = nullptr;
    PeopleInfo* targetpeo = nullptr;  // none: the player
    SchoolInfo* targetSchool = nullptr;
    // Run with 0 after the screen is left by back; set by the caller after Show.
    CommonClickDelegate onCloseEvent;

    // The subjects shown, in the record's order.
    std::vector<SchoolLearnInfo*> subjects;

    void Init() override;
    // The school of a person (a child whose study the player supervises).
    void Show(PeopleInfo* _peo);
    // The school of targetpeo, or of the player; the stamina bar shows.
    void Show() override;
    void ForgetGame() override;
    void Hide() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int CellBoxClick(int type);
    void BackClick() override;
};
