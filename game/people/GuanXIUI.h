#pragma once
// The relatives screen: the family of the current player one generation at a
// time, with the show-dead switch, and what the player can do with a relative
// (keep company, pocket money, school, nannies, talents; intimacy, quarrel
// and divorce with the spouse). Also the person row that every person list
// draws, and the kinship label of a person.
#include <string>
#include <vector>

#include "ui/ScreenBase.h"
#include "people/ChengHuType2.h"
#include "people/HuDongInfo.h"

namespace eng { class Toggle; }
class CellDataInfo;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;
class TianFuInfo;
struct PalyAdsInfo;

class GuanXIUI : public ScreenBase {
public:
    // root: the loaded layout guanxi.xml.
    explicit GuanXIUI(eng::Node* root);

    // Binds the tabs, the show-dead switch and the list; leaves the screen
    // as it is: its owner decides when it shows.
    void Init() override;
    // Opens on the home tab, refreshed, with the stamina bar.
    void Show() override;
    void ForgetGame() override;
    void BackClick() override;

    // ---- tabs, list, show-dead ----
    eng::Toggle* deathtog = nullptr;
    ScroViewList* dateScroList = nullptr;
    PeopleInfo* selDateInfo = nullptr;
    eng::Toggle* functogarr[FunGuanXI_count] = {};
    FunGuanXI curguanxifun = FunGuanXI_home;
    TianFuInfo* curtianfuinfo = nullptr;
    std::vector<HuDongType> curHudongList;
    std::string oldName;

    void FuncNodeClick(int index);
    void SetGuanXiFun(FunGuanXI guanxi);
    // The switch's own state is the flag: a click flips it once.
    void SelDeathState();
    bool IsDeathHidden() const;
    void UpdateInfo();
    // The list last shown.
    const std::vector<CellDataInfo*>& ShownList() const { return shownList_; }
    void ChengHuClick();

    // Appends the relatives of the current player for one tab and stamps them.
    static void GetPeoList(FunGuanXI funguanxi, std::vector<CellDataInfo*>& dateInfoList);

    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // -1 the rename pencil, -(10 + j) talent badge j, 0 the row itself.
    void DateCellClick(CellDataInfo* dateInfo, int type);
    int EidtCallBack(int type, const std::string& inpoutStr);
    int DeadBoxClick(int type);
    int CellBoxClick_Self(int type);

    // While set, person rows hide their rename control.
    static bool IsHideEditName;
    // "(title)" of the person's kinship stamp, or "" without a title.
    static std::string GetPeoChengHustr(PeopleInfo* info);
    // Gives the list the shared person row (personrow.xml) as its template;
    // once per list, before its InitInfo.
    static void UsePersonRow(ScroViewList* list);
    // Draws one person row of a list.
    static void OnPeopleUpdateCell(ScroViewCell* cell, CellDataInfo* dataInfo, int type, int extdata);

    // ---- interactions ----
    // The action's row; its name is the button caption ("陪伴 (体力10)").
    static HuDongInfo GetHuDongInfo(HuDongType type);
    // The actions offered for a relative on a tab, in button order (the
    // relative's kinship stamp decides on the home tab).
    static std::vector<HuDongType> MenuFor(FunGuanXI tab, PeopleInfo* relative);
    // The menu's answer: 0 closes the box, 1 keeps it (or the box put in it).
    int CellBoxCommonHandle(int type);
    int LootWorkEvent();
    int BaoMuEvent();
    int GuYongBaoMuBoxCallBack(int type);
    int KaiChuBaoMuBoxCallBack(int type);
    int AddTianFuBoxCLick(int type);
    void PlayAdsCallBack_AddTianfu(PalyAdsInfo info);
    void TianfuUpLvl(int type);
    int BoxClick(int type);
    void GotoSchoolCallback(int type);
    void HelpWorkCallBack(int type);

    // ---- the spouse ----
    int QinMiEvent();
    int LiHunEvent();
    int ChaoJiaEvent();

private:
    void OpenMenu(PeopleInfo* relative);
    void OpenTalentBox(PeopleInfo* relative, int index);
    int Accompany();
    int PlayTogether();
    int AskMoney();
    int GiveMoney();
    int SendToSchool();
    int UrgeToStudy();
    int BlindDate();
    // A one-button result box whose answer refreshes the list.
    void ShowResultBox(const std::string& title, const std::string& des, int btnText = 27);

    std::vector<CellDataInfo*> shownList_;
};
