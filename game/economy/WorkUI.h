#pragma once
// The player's job screen: the market tab lists this year's offers with the
// player's chances, takes applications and, for a rewarded video, redraws the
// market; the my-job tab shows the player's job with its five paid actions
// (work hard, study, dine with the boss, ask for promotion, resign).
#include <array>
#include <cstdint>
#include <string>

#include "ads/AdsManager.h"
#include "ui/ScreenBase.h"

namespace eng { class Button; class Node; class Text; class Toggle; }
class CellDataInfo;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;
class WorkInfo;

enum WorkNodeType : int {
    WorkNodeType_market = 0,
    WorkNodeType_self = 1,
};

class WorkUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "work";
    static constexpr int ActionCount = 5;

    // The screen's layout (layouts/work.xml), already loaded; may be null.
    explicit WorkUI(eng::Node* root);

    WorkNodeType curindex = WorkNodeType_market;
    WorkInfo* selDateInfo = nullptr;
    PeopleInfo* targetpeo = nullptr;
    std::array<int, ActionCount> costlitiarr{20, 20, 20, 20, 20};
    bool canusetog = true;
    bool notusetog = true;

    std::array<eng::Toggle*, 2> functogarr{};
    std::array<eng::Text*, 2> functextarr{};
    eng::Toggle* canuseToggle = nullptr;
    eng::Toggle* notuseToggle = nullptr;
    eng::Node* workmarketNode = nullptr;
    ScroViewList* dateScroList = nullptr;
    eng::Text* canusezhiweitext = nullptr;
    eng::Node* myworknode = nullptr;
    eng::Node* noworknode = nullptr;
    eng::Node* myworklistnode = nullptr;
    eng::Text* worknameText = nullptr;
    eng::Text* entryTimeText = nullptr;
    eng::Text* workTimeText = nullptr;
    eng::Text* wagesText = nullptr;
    eng::Text* termsText = nullptr;
    eng::Text* bosscoftext = nullptr;
    std::array<eng::Text*, ActionCount> costtextarr{};
    eng::Text* learntext = nullptr;

    void Init() override;
    void Show() override;
    void ForgetGame() override;
    void BackClick() override;
    void FuncNodeClick(int index);
    void SetWorkTypeFun(WorkNodeType index);
    void SelWorkState(int type);
    void UpdateInfo();
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int CellBoxClick(int type);
    void RefreshWorkList();
    void PlayAdsCallBack(PalyAdsInfo info);
    void MyWorkEventClick(int type);
    void JinShengEvent();
    int LeavejobBoxCallBack(int type);
    int CommonBoxClickCallBack(int type);
    void AbilityClick();
    // The promotion test: the spotting game against a clock that shortens
    // with the level; a pass promotes without the terms check, a miss costs
    // a third of the boss's favour. No control opens it.
    int JieShouTiaoZhanEvent(int type);
    void JinShenGameEndCallback(bool issucess);
    // The test's time limit in seconds at a job level.
    static int PromotionTestSeconds(int lvl);
    // "领导好感度: 40/100", or empty for a job without a favour bound.
    static std::string FavourText(const WorkInfo& w);

private:
    uint64_t shownEdition_ = 0;  // the market edition the rows show
    void ShowResultBox(const std::string& text, const std::string& change);
    static void PlayBtnSound();
};
