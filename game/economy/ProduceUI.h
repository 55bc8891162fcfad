#pragma once
// The family-industry screen: the fourteen clubs and island resorts, each
// created once and then raised level by level up to 30 with the player's
// savings, once the family's fame (and for some steps a luxury good) is
// enough.
#include <memory>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class CellDataInfo;
class ProduceInfo;
class ScroViewCell;
class ScroViewList;

class ProduceUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "produce";

    // The screen's layout (layouts/produce.xml), already loaded; may be null.
    explicit ProduceUI(eng::Node* root);
    ~ProduceUI() override;

    eng::Text* deposittext = nullptr;
    eng::Text* numtext = nullptr;
    ScroViewList* dateScroList = nullptr;
    // The row last tapped; it follows its industry across redraws.
    ProduceInfo* selDateInfo = nullptr;

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // Creating or upgrading the row's industry: its question, or why not.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int XunWenBoxClick(int type);

private:
    // The rows of industries not created yet (rebuilt by every UpdateInfo).
    std::vector<std::unique_ptr<ProduceInfo>> fresh_;
};
