#pragma once
// The poverty-relief screen: nine projects the family can fund once a game
// year with the player's savings, for family fame, doubled when the player
// watches a rewarded video first.
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class CellDataInfo;
class FuPinCellInfo;
class ScroViewCell;
class ScroViewList;
struct PalyAdsInfo;

class FuPinU : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "fupin";

    // The screen's layout (layouts/fupin.xml), already loaded; may be null.
    explicit FuPinU(eng::Node* root);

    eng::Text* deposittext = nullptr;
    eng::Text* numtext = nullptr;
    ScroViewList* dateScroList = nullptr;
    FuPinCellInfo* selDateInfo = nullptr;

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // The funding question of a row.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int CellBoxClick(int type);
    void PlayAdsCallBack(PalyAdsInfo info);
    void FuPinEvent(bool isplayads);
    // The family-fame help of the main screen.
    void HelpCLick();

private:
    // The project a video was asked for; -1 when no video answer is awaited,
    // so a late or second answer never funds twice.
    int adsFor_ = -1;
};
