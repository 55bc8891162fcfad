#pragma once
// The achievement screen: the 52 achievements, each with its progress toward
// its target and, once finished, the claim of its money reward. The floating
// stamina bar is hidden while it shows.
#include <memory>
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class CellDataInfo;
class ChengJiuInfo;
class ScroViewCell;
class ScroViewList;

class ChengJiuUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "chengjiu";

    // The screen's layout (layouts/chengjiu.xml), already loaded; may be null.
    explicit ChengJiuUI(eng::Node* root);
    ~ChengJiuUI() override;

    eng::Text* titletext = nullptr;
    eng::Text* numtext = nullptr;
    ScroViewList* dateScroList = nullptr;
    ChengJiuInfo* selDateInfo = nullptr;

    void Init() override;
    void Show() override;
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // Type 1 is the claim button of the row; other types only remember it.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    void BackClick() override;

private:
    // The entries the list shows (rebuilt by every UpdateInfo).
    std::vector<std::unique_ptr<ChengJiuInfo>> entries_;
};
