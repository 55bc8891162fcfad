#pragma once
// The major picker of a university offer: the science or the arts majors of
// the person's stream. A pick tells the school choice, which then asks who
// pays; back picks nothing.
#include <memory>
#include <string>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; }
class CellDataInfo;
class SchoolInfo;
class SchoolLearnInfo;
class ScroViewCell;
class ScroViewList;

class ZhuanYeSelUI : public ScreenBase {
public:
    // root: the loaded layout "zhuanyesel" (null: a screen without a panel, for tests).
    explicit ZhuanYeSelUI(eng::Node* root);
    ~ZhuanYeSelUI() override;

    eng::Text* nametext = nullptr;
    ScroViewList* dateScroList = nullptr;
    SchoolLearnInfo* selDateInfo = nullptr;
    SchoolInfo* targetSchoolinfo = nullptr;
    // Run with 0 after a pick; it stays set.
    CommonClickDelegate onCellCilckEvent;

    // The rows: display records with only their major set.
    std::vector<std::unique_ptr<SchoolLearnInfo>> rows;
    std::string nameStr;

    void Init() override;
    void Show(SchoolInfo* _schoolinfo);
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // Back: the back sound and hidden; nothing is picked.
    void BackClick() override;
};
