#pragma once
// The blind-date screen: four venues, each with its price in stamina and
// money and its odds, where the player seeks a partner for themself or for
// an adult child. A lucky attempt brings a candidate, who can be viewed,
// taken or turned down; a child has its own say on the one its parent takes.
#include <memory>
#include <string>
#include <vector>

#include "people/XiangQinInfo.h"
#include "ui/ScreenBase.h"

class CellDataInfo;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;
namespace eng { class Text; }

class XiangQinJiaoUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "xiangqinjiao";

    // The screen's layout (layouts/xiangqinjiao.xml), already loaded; may be null.
    explicit XiangQinJiaoUI(eng::Node* root);
    ~XiangQinJiaoUI() override;

    eng::Text* zinvtitletext = nullptr;
    ScroViewList* dateScroList = nullptr;
    XiangQinInfo* selDateInfo = nullptr;
    PeopleInfo* ouyuPeoPle = nullptr;
    PeopleInfo* targetPeo = nullptr;
    // The opener's callback, run when a child's date ends in a couple.
    CommonClickDelegate onCloseEvent;

    void Init() override;
    using ScreenBase::Show;
    // Opens for the person (the player, or an adult child of the player),
    // without a close callback, and shows the stamina bar.
    void Show(PeopleInfo* targetpeo);
    void Show() override;
    void ForgetGame() override;
    void BackClick() override;
    void UpdateInfo(bool b);
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* data);
    // One attempt at the venue.
    void DateCellClick(CellDataInfo* data, int index);
    // Makes the candidate for the venue last clicked and the target.
    void InitOuYuPeo();
    int Sucess_CellBoxClick(int button);
    int Child_TongYi(int button);
    int Failed_CellBoxClick(int button);

    // The odds in percent of a venue, and the ids of its success and failure texts.
    static int SuccessRate(XiangQinType type);
    static int SuccessTextId(XiangQinType type);
    static int FailedTextId(XiangQinType type);
    // The text of a venue cell's price: stamina, then money when it costs any.
    static std::string CostText(const XiangQinInfo& info);

private:
    // The venue rows on show (rebuilt by every UpdateInfo).
    std::vector<std::unique_ptr<CellDataInfo>> rows_;
};
