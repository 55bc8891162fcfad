#pragma once
// The detention screen: the release date and the days served of the player's
// term, and the one thing a detained player can try, the escape, played as
// the knight-move puzzle. A win frees the player at once; a loss adds
// 300 to 599 days.
#include <memory>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class CellDataInfo;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;

class XiaoHeiWuUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "xiaoheiwu";
    explicit XiaoHeiWuUI(eng::Node* root);

    eng::Text* timetext = nullptr;
    ScroViewList* dateScroList = nullptr;
    CellDataInfo* selDateInfo = nullptr;
    PeopleInfo* targetpeo = nullptr;

    void Init() override;
    // Opens refreshed, with the stamina bar.
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void BackClick() override;
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    // The escape puzzle's answer, when the player confirms its result box.
    void GameEndCallback(bool issucess);
    int TaoPao_SucessBoxCLick(int type);
    int CellBoxClick(int type);

    // The two lines of release date and days served.
    static std::string TimeText(int endDay, int beginDay, int today);

private:
    std::vector<std::unique_ptr<CellDataInfo>> activities_;
};
