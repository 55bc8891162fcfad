#pragma once
// The housing market: one tab lists this year's houses on sale, the other the
// houses the buyer owns. A house on sale is bought after a confirmation; an
// owned house is sold at today's price. Opened for another person, the screen
// buys houses as the player's gifts to that person.
#include <array>
#include <cstdint>

#include "ui/ScreenBase.h"

namespace eng { class Text; class Toggle; }
class CellDataInfo;
class HouseInfo;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;

enum HouseNodeType : int {
    HouseNodeType_market = 0,
    HouseNodeType_self = 1,
    HouseNodeType_count = 2,
};

class HouseListUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "houselist";

    // The screen's layout (layouts/houselist.xml), already loaded; may be null.
    explicit HouseListUI(eng::Node* root);

    eng::Text* numtext = nullptr;
    ScroViewList* marketdateScroList = nullptr;
    ScroViewList* owndateScroList = nullptr;
    HouseInfo* selDateInfo = nullptr;
    eng::Node* marketNode = nullptr;
    eng::Node* myhousenode = nullptr;
    eng::Node* nosellhouse = nullptr;
    eng::Node* nobuyhouse = nullptr;
    eng::Text* housedestext = nullptr;
    std::array<eng::Toggle*, HouseNodeType_count> functogarr{};
    HouseNodeType curindex = HouseNodeType_market;
    PeopleInfo* targetpeo = nullptr;  // the buyer; null: the player

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    // Buys as gifts for peo, paid by the player.
    void Show(PeopleInfo* peo);
    void Hide() override;
    void BackClick() override;
    void FuncNodeClick(int index);
    void SetHouseTypeFun(HouseNodeType type);
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int Market_BoxClick(int type);
    int Sell_BoxClick(int type);
    int CommonBoxClick(int type);

    // The owned row's change against the purchase price, "(<color=red>+0.00%</color>)".
    static std::string ChangeText(int64_t today, int64_t bought);

private:
    uint64_t shownEdition_ = 0;  // the house registry's edition the rows show
    bool BuyerIsPlayer() const;
    // "称呼 名字" of the buyer.
    std::string BuyerName() const;
};
