#pragma once
// The luxury-goods shop: five categories of goods (motorcycles, super cars,
// fighter planes, ships, islands) that the family buys once each with the
// player's savings, each purchase raising the family fame once.
#include <memory>
#include <vector>

#include "economy/SheChiPinManager.h"
#include "ui/ScreenBase.h"

namespace eng { class Text; class Toggle; }
class CellDataInfo;
class SheChiPinCellInfo;
class ScroViewCell;
class ScroViewList;

class SheChiPingUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "shechiping";

    // The screen's layout (layouts/shechiping.xml), already loaded; may be null.
    explicit SheChiPingUI(eng::Node* root);
    ~SheChiPingUI() override;

    eng::Text* deposittext = nullptr;
    eng::Text* numtext = nullptr;
    ScroViewList* dateScroList = nullptr;
    SheChiPinCellInfo* selDateInfo = nullptr;
    eng::Toggle* functogarr[ShiChiType_count] = {};
    SheChiType curshechipintype = ShiChiType_motuoche;

    void Init() override;
    // Always opens on the motorcycles.
    void Show() override;
    void ForgetGame() override;
    void FuncNodeClick(int index);
    void SetFun(SheChiType type);
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // The purchase question of a row.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int XunWenBoxCLick(int type);
    int CommonBoxClick(int type);

private:
    // The rows of the category on show (rebuilt by every UpdateInfo).
    std::vector<std::unique_ptr<CellDataInfo>> rows_;
};
