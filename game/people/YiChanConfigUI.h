#pragma once
// The estate-split screen: after the player's death the savings are divided
// between the heir, the living spouse and the other living children; the
// houses go to the heir and the game goes on with the heir. The rows and
// sliders are not drawn yet: the shared placeholder layout stands for the
// screen, and the division runs on the shares held here.
#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/TempData.h"
#include "ui/PlaceholderScreen.h"

class YiChanConfigUI : public PlaceholderScreen {
public:
    static constexpr const char* Purpose = "遗产分配";
    explicit YiChanConfigUI(eng::Node* root = nullptr) : PlaceholderScreen(root, Purpose) {}

    void Show() override;
    // Back: the same as cancel.
    void BackClick() override;

    // Opens the split for the heir.
    void Show(PeopleInfo* info);
    // Redraws; with isinit the first shares are set.
    void UpdateInfo(bool isinit);
    // A slider moved: type 0 heir, 1 spouse, 2 the other children; value 0..100.
    void SliderClick(int type, int value);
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
    // What the rows show: "继承人：name \n获得遗产比例" and "25% (¥250,000)".
    std::string rowText[3];
    std::string rowNum[3];
    bool rowShown[3] = {};

    // share percent of m, in whole yuan (m * share / 100 for any m).
    static int64_t ShareOf(int64_t m, int share);
    int Share(int type) const { return static_cast<int>(jichengrate[type].GetShowValue()); }
};
