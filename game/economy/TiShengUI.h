#pragma once
// The improvement courses for one person: the person's attributes and the
// player's savings on top, then one course per attribute and one for
// lifespan, each with its price and the person's chance. The player pays,
// once or ten times at a time; opened for the player from the shop and for
// a relative from the job card.
#include <memory>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class CellDataInfo;
class PeoAttrNode;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;
class TiShengInfo;

class TiShengUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "tisheng";

    // The screen's layout (layouts/tisheng.xml), already loaded; may be null.
    explicit TiShengUI(eng::Node* root);
    ~TiShengUI() override;

    eng::Text* targetnametext = nullptr;
    eng::Text* chenghutext = nullptr;
    eng::Text* deposittext = nullptr;
    PeoAttrNode* peoAttNode = nullptr;
    ScroViewList* dateScroList = nullptr;
    TiShengInfo* selDateInfo = nullptr;
    // Who attends; none means the player.
    PeopleInfo* targetPeo = nullptr;
    // Run with 0 when the screen is left by back; set by the opener after Show.
    CommonClickDelegate onCloseEvent;

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void Show(PeopleInfo* peo);
    void BackClick() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // The purchase question: 0 once, 1 ten times, 2 cancel.
    int XunWenBoxClick(int type);
    int ResultBoxClick(int type);

private:
    std::vector<std::unique_ptr<CellDataInfo>> rows_;
};
