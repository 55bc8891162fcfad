#pragma once
// The estate-split screen: after the player's death the savings are divided
// between the heir, the living spouse and the other living children; the
// houses go to the heir and the game goes on with the heir. One row with a
// percentage slider per beneficiary; confirming costs a rewarded video.
#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/TempData.h"
#include "ui/ScreenBase.h"

namespace eng { class Slider; class Text; }
class PeopleInfo;

class YiChanConfigUI : public ScreenBase {
public:
    // root: the loaded layout yichan.xml.
    explicit YiChanConfigUI(eng::Node* root);

    void Show() override;
    void ForgetGame() override;
    // Back: the same as cancel.
    void BackClick() override;

    // Opens the split for the heir.
    void Show(PeopleInfo* info);
    // Redraws; with isinit the first shares are set.
    void UpdateInfo(bool isinit);
    // A slider moved: type 0 heir, 1 spouse, 2 the other children; value 0..100.
    void SliderClick(int type, int value);
    // The same with the row's slider value.
    void SliderClick(int type);
    // Hides the screen; the heir picker stays open.
    void CancelClick();
    // Confirms after a rewarded video.
    void SureClick();
    // The video's answer: only a completed one carries the division out.
    void PlayAds_JiCheng(PalyAdsInfo info);
    // Draws row 0 heir, 1 spouse, 2 the other children; an empty text hides it.
    void UpdateCell(int row, const std::string& text, int share, int64_t amount);
    // The fairness check with its penalty, then the payout.
    void HandleFenGeEvent();
    int FenGeBoxCLick(int type);
    // Pays the shares out of the dead player's savings and hands over to the heir.
    void JichengMoney();

    PeopleInfo* targetpeo = nullptr;
    PeopleInfo* spoucepeo = nullptr;
    std::vector<PeopleInfo*> otherchildlist;
    TempData jichengrate[3] = {TempData(true), TempData(true), TempData(true)};
    std::string jichengdestext;
    std::string chenghutext;
    // The rows: targetNode, spouceNode, otherchildNode.
    eng::Node* rowNode[3] = {};
    eng::Text* rowNameText[3] = {};
    eng::Slider* rowSlider[3] = {};
    eng::Text* rowNumText[3] = {};
    eng::Text* chenghuNode = nullptr;
    eng::Text* jichengdesNode = nullptr;
    // What the rows show: "继承人：name \n获得遗产比例" and "25% (¥250,000)".
    std::string rowText[3];
    std::string rowNum[3];
    bool rowShown[3] = {};

    // share percent of m, in whole yuan (m * share / 100 for any m).
    static int64_t ShareOf(int64_t m, int share);
    int Share(int type) const { return static_cast<int>(jichengrate[type].GetShowValue()); }

private:
    static ScreenBase* StaminaBar();
    // Whether the stamina bar showed when this screen opened.
    bool barWasShown_ = false;
};
