#pragma once
// The main screen of a running game: the player's header, the life log, one
// button per function screen (shown by the player's state and the birthdays
// reached), the next-year button with its touch mask, and, once the player
// is dead, the rebirth flow: a new life, or continuing as a chosen heir.
#include <string>

#include "core/ScreenInterfaces.h"
#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; class Image; }
class CellDataInfo;
class PeopleInfo;
class PeoAttrNode;
class ReportList;

class FuncUI : public ScreenBase, public IMainScreen {
public:
    // The screen's layout (layouts/func.xml), already loaded; may be null.
    explicit FuncUI(eng::Node* root);
    ~FuncUI() override;
    FuncUI(const FuncUI&) = delete;
    FuncUI& operator=(const FuncUI&) = delete;

    eng::Text* timeText = nullptr;
    ReportList* repostlist = nullptr;
    eng::Text* nametext = nullptr;
    eng::Text* xingzuotext = nullptr;
    eng::Image* xingzuoimg = nullptr;
    eng::Text* agetext = nullptr;
    eng::Text* swtext = nullptr;
    eng::Text* deposittext = nullptr;
    eng::Text* learntext = nullptr;
    eng::Node* learnListnode = nullptr;
    eng::Text* postext = nullptr;
    eng::Node* boyhead = nullptr;
    eng::Node* girlhead = nullptr;
    PeoAttrNode* peoAttNode = nullptr;
    eng::Node* masktouch = nullptr;
    eng::Node* downnode = nullptr;
    eng::Node* reStartNode = nullptr;
    eng::Node* setnode = nullptr;
    eng::Node* chengjiunode = nullptr;
    eng::Node* tasknode = nullptr;
    eng::Node* zupunode = nullptr;
    eng::Node* qinrennode = nullptr;
    eng::Node* xuexiaonode = nullptr;
    eng::Node* skillnode = nullptr;
    eng::Node* worknode = nullptr;
    eng::Node* xiaoheiwunode = nullptr;
    eng::Node* friendnode = nullptr;
    eng::Node* xiangqinjiaodnode = nullptr;
    eng::Node* shichangdnode = nullptr;
    eng::Node* xiaoheiwu_head = nullptr;
    eng::Node* xiaoheiwu_bg = nullptr;
    eng::Node* noraml_bg = nullptr;
    eng::Text* screentext = nullptr;
    eng::Text* ceshitext = nullptr;
    PeopleInfo* jiChengTargetPeo = nullptr;
    bool ishastips = false;

    void Init() override;
    void Show() override;
    void ForgetGame() override;

    void UpdateInfo() override;
    void UpdateTime() override;
    void UpdateReport() override;
    void FinishNextYear() override;

    void UpdateXiaoYuanDian(eng::Node* btnnode, bool isshow);
    void UpdateSchoolYuanDian(bool b) override;
    void UpdateTaskYuanDian(bool b);
    bool IsSchoolYuanDian() const { return DotOn(xuexiaonode); }
    bool IsTaskYuanDian() const { return DotOn(tasknode); }
    void FunClickSound();

    // ---- the buttons ----
    void ZuPuClick();
    void GuanXiClick();
    void XueXiaoClick();
    void SkillClick();
    void WorkClick();
    void KaoShiClick();
    void ShopingClick();
    void SetClick();
    void ChengJiuClick();
    void XiaoheiWuClick();
    void FriendClick();
    void XiangQinJiaoClick();
    void TaskClick();
    void LearnClick();
    void SWHelpCLick() override;
    void NextYearClick();
    void RebornClick();

    // ---- end of life ----
    int RebornBoxClick(int type);
    int SureNewLife(int type);
    void JiChengSelClick(CellDataInfo* dateinfo, int type);
    void RebornEvent(RebornType type) override;

    // Whether the touch mask is up.
    bool IsMaskShown() const;

private:
    static bool DotOn(const eng::Node* btnnode);
    void SetMask(bool on);

};
