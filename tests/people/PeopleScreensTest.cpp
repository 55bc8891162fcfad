// The relatives, kinship, friends, heir and estate screens in the whole game:
// their rows and boxes, drawn to build/screens/ (look at them).
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFamily.h"
#include "core/ScreenRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "support/ScriptedRandom.h"
#include "people/ChengHuUI.h"
#include "names/PeopleName.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/HeadNode.h"
#include "people/JiChengSelPeoUI.h"
#include "people/TianFuInfo.h"
#include "people/YiChanConfigUI.h"
#include "people/ZuPuUI.h"
#include "ui/FuncUI.h"
#include "ui/ScroViewList.h"

namespace {

template <class T>
T* Screen(ShellTestEnv& env, ScreenId id) {
    return env.Root().GetScreen<T>(id);
}

// The row of the list that shows the person, or null.
ScroViewCell* RowOf(ScroViewList* list, PeopleInfo* p) {
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData == p) return c;
    return nullptr;
}

// Scrolls the list so that the person's row hangs at the top of the view,
// then returns it; null when the list does not hold the person.
ScroViewCell* Reveal(ShellTestEnv& env, ScroViewList* list, PeopleInfo* p) {
    const auto& data = list->__tempDataInfoList;
    auto it = std::find(data.begin(), data.end(), p);
    if (it == data.end()) return nullptr;
    float y = static_cast<float>(it - data.begin()) * (list->CellSizeH + static_cast<float>(list->SpaceRow));
    list->scrollRect->SetContentOffset({0, y});
    env.T().Frames(1);
    return RowOf(list, p);
}

std::string PartText(ScroViewCell* cell, const std::string& path) {
    eng::Node* n = cell ? cell->Part(path) : nullptr;
    auto* t = n ? n->Get<eng::Text>() : nullptr;
    return t ? t->GetText() : std::string("<none>");
}

bool PartShown(ScroViewCell* cell, const std::string& path) {
    eng::Node* n = cell ? cell->Part(path) : nullptr;
    return n && n->IsActiveInHierarchy();
}

std::vector<std::string> Titles(const std::vector<CellDataInfo*>& list) {
    std::vector<std::string> out;
    for (CellDataInfo* c : list) {
        auto* p = static_cast<PeopleInfo*>(c);
        out.push_back(ChengHuUI::GetChengHu(p->TempChengHu, p->TempSex, p->TempIsBig));
    }
    return out;
}

// The id of a surname in the name table, or -1.
int SurnameIdOf(const std::string& surname) {
    for (int i = 0; i < 2000; ++i)
        if (PeopleName::GetSurName(i) == surname) return i;
    return -1;
}

}  // namespace

TEST(PeopleScreens, RelativesScreenRowsAndBoxes) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    auto* ui = Screen<GuanXIUI>(env, ScreenId_GuanXIUI);
    ASSERT_TRUE(ui);
    ui->Show();
    f.Shot("people_guanxi_home");
    EXPECT_EQ(Titles(ui->ShownList()), (std::vector<std::string>{"爸爸", "妈妈", "妻子", "自己", "儿子", "女儿"}));

    ScroViewCell* sonRow = Reveal(env, ui->dateScroList, f.son);
    ASSERT_TRUE(sonRow);
    const std::string school = f.son->GetSchoolInfo()->GetName2();
    EXPECT_EQ(PartText(sonRow, "text2").rfind("出生日期: 2050年03月05日 ( 16岁 )\n学校: " + school +
                                                  "\n文理: 理科\n职业: ---\n月薪: ¥0",
                                              0),
              0u)
        << PartText(sonRow, "text2");
    EXPECT_TRUE(PartShown(sonRow, "text1/chenghu/editname"));
    EXPECT_EQ(PartText(sonRow, "text1/chenghu"), "(儿子)");
    f.Shot("people_guanxi_children");

    // pencils only on the player and the children
    for (PeopleInfo* p : {f.father, f.mother, f.wife, f.self, f.daughter}) {
        ScroViewCell* row = Reveal(env, ui->dateScroList, p);
        ASSERT_TRUE(row);
        EXPECT_EQ(PartShown(row, "text1/chenghu/editname"), p == f.self || p == f.daughter) << p->GetName();
    }

    // a tap on the wife's row opens her menu
    ScroViewCell* wifeRow = Reveal(env, ui->dateScroList, f.wife);
    ASSERT_TRUE(wifeRow);
    wifeRow->node()->SetName("wiferow");  // rows share one name; this one is tapped by path
    ASSERT_TRUE(env.T().Click(wifeRow->node()->Path()));
    wifeRow->node()->SetName("row");
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "你打算和「妻子 " + f.wife->GetName() + "」干点什么？");
    EXPECT_EQ(f.Buttons().size(), 7u);
    f.Shot("people_guanxi_menu_wife");
    env.Box()->BtnClickEvent(6);  // 取消

    // the show-dead switch hides the father
    ASSERT_TRUE(env.T().Click("saferect/guanxiui/deathtog"));
    EXPECT_TRUE(ui->IsDeathHidden());
    EXPECT_EQ(ui->ShownList().size(), 5u);
    ASSERT_TRUE(env.T().Click("saferect/guanxiui/deathtog"));
    EXPECT_FALSE(ui->IsDeathHidden());

    // the son's menu, the nanny box of the daughter, a talent box, the death notice
    ui->DateCellClick(f.son, 0);
    f.Shot("people_guanxi_menu_son");
    env.Box()->Hide();
    ui->curguanxifun = FunGuanXI_home;
    ui->DateCellClick(f.daughter, 0);
    env.Box()->popBoxInfo.onClickEvent(static_cast<int>(ui->curHudongList.size()) - 2);  // 雇佣保姆
    EXPECT_EQ(f.Buttons()[0], "初级保姆(月薪:¥8,000)");
    f.Shot("people_guanxi_nanny");
    env.Box()->BtnClickEvent(0);
    f.son->AddTianFuInfo(std::make_unique<TianFuInfo>(tianfu_xueba))->SetTianFuLvl(12);
    ui->UpdateInfo();
    {
        // the badge itself is tapped
        ScroViewCell* row = Reveal(env, ui->dateScroList, f.son);
        ASSERT_TRUE(row);
        row->node()->SetName("sonrow");
        ASSERT_TRUE(env.T().Click(row->node()->Path() + "/tianfu/Panel/Image_0/btn"));
        row->node()->SetName("row");
    }
    EXPECT_EQ(env.Box()->destext.rfind("你是否打算为「" + f.son->GetName() + "」\n提升「学霸Lv.12」等级？", 0), 0u)
        << env.Box()->destext;
    f.Shot("people_guanxi_talent");
    env.Box()->BtnClickEvent(1);
    {
        // the own pencil opens the rename dialog
        ScroViewCell* row = Reveal(env, ui->dateScroList, f.self);
        ASSERT_TRUE(row);
        row->node()->SetName("selfrow");
        ASSERT_TRUE(env.T().Click(row->node()->Path() + "/text1/chenghu/editname"));
        row->node()->SetName("row");
        EXPECT_EQ(ui->oldName, f.self->GetName());
        IUIManager* rename = env.Root().GetScreen(ScreenId_InputNameUI);
        ASSERT_TRUE(dynamic_cast<ScreenBase*>(rename)->IsShowIng());
        rename->Hide();
    }
    f.daughter->DateOfDead = ShellFamily::kToday - 1;
    ui->DateCellClick(f.daughter, -1);
    EXPECT_EQ(env.Box()->destext, "「" + f.daughter->GetName() + "」不幸离世！\n逝者安息！");
    f.Shot("people_guanxi_dead");
    env.Box()->BtnClickEvent(0);

    // intimacy and a quarrel with the wife
    f.wife->SetCof(f.self->PeoPleID, 140);
    ui->DateCellClick(f.wife, 0);
    {
        testsupport::ScriptedRandom draws({50, 0, 2, 3, 4, 0.9});  // one living child: room above 40
        ui->QinMiEvent();
    }
    EXPECT_NE(env.Box()->destext.find("美好的时光"), std::string::npos);
    f.Shot("people_guanxi_intimacy");
    {
        testsupport::ScriptedRandom draws({2, 3, 4, 15});
        ui->ChaoJiaEvent();
    }
    f.Shot("people_guanxi_quarrel");
    env.Box()->BtnClickEvent(0);

    // the divorce result
    f.wife->SetCof(f.self->PeoPleID, 80);
    ui->DateCellClick(f.wife, 0);
    {
        testsupport::ScriptedRandom draws({0, 5, 6, 7, 0, 700, 800});
        ui->LiHunEvent();
    }
    EXPECT_EQ(env.Box()->titletext, "离婚结果");
    f.Shot("people_guanxi_divorce");
    env.Box()->BtnClickEvent(0);

    // the kinship panel
    ASSERT_TRUE(env.T().Click("saferect/guanxiui/chenghubtn"));
    auto* ch = Screen<ChengHuUI>(env, ScreenId_ChengHuUI);
    EXPECT_TRUE(ch->IsShowIng());
    EXPECT_EQ(env.T().GetText("saferect/chenghuui/panel/chenghutext"), "---");
    f.Shot("people_chenghu");
    ASSERT_TRUE(env.T().Click("saferect/chenghuui/panel/backbtn"));
    EXPECT_FALSE(ch->IsShowIng());
    ASSERT_TRUE(env.T().Click("saferect/guanxiui/backbtn"));
    EXPECT_FALSE(ui->IsShowIng());
}

TEST(PeopleScreens, FriendsScreenMenuAndProposal) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    PeopleManager* pm = env.Data()->peopleM.get();
    // single again, with a girlfriend and two plain friends
    f.self->spoucelist.clear();
    f.wife->spoucelist.clear();
    PeopleInfo* girl = pm->GeneralPeopleInfo(true);
    girl->Sex = true;
    girl->dateofBirth = ShellFamily::kToday - 36 * 360;
    girl->SurnameId = 20;
    girl->NameId = 1500;
    girl->GetWorkInfo()->WorkId = WorkType_chushi;
    FamilyManager::QingLv(f.self, girl);
    girl->SetCof(f.self->PeoPleID, 160);
    for (PeopleInfo* p : {f.wife, f.mother}) {
        f.self->ChangePeoPleGuanXi(p, PeoPleGuanXi_friend);
        p->ChangePeoPleGuanXi(f.self, PeoPleGuanXi_friend);
    }
    auto* ui = Screen<FriendUI>(env, ScreenId_FriendUI);
    ui->Show();
    EXPECT_EQ(Titles(ui->ShownList()), (std::vector<std::string>{"女朋友", "普通朋友", "普通朋友"}));
    f.Shot("people_friend_list");
    ScroViewCell* row = Reveal(env, ui->dateScroList, girl);
    ASSERT_TRUE(row);
    row->node()->SetName("girlrow");
    ASSERT_TRUE(env.T().Click(row->node()->Path()));
    row->node()->SetName("row");
    EXPECT_EQ(f.Buttons().size(), 8u);
    f.Shot("people_friend_menu");
    env.Box()->BtnClickEvent(6);  // 求婚
    EXPECT_NE(env.Box()->destext.find("结婚开销"), std::string::npos);
    f.Shot("people_friend_proposal");
    env.Box()->BtnClickEvent(1);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Data()->familyM->GetTili(), 275);
    ASSERT_TRUE(env.T().Click("saferect/friendui/backbtn"));
    EXPECT_FALSE(ui->IsShowIng());
}

TEST(PeopleScreens, HeirPickerOverTheRebirthBoxAndTheEstateOverThePicker) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    f.self->SetInitDeposit(20000000);
    f.self->AddHouse(5);
    env.Data()->familyM->SetShengwang(500);
    f.self->DateOfDead = ShellFamily::kToday;
    env.Func()->RebornClick();
    ASSERT_TRUE(env.Box()->IsShowIng());
    env.Box()->BtnClickEvent(1);  // 继承子女
    auto* picker = Screen<JiChengSelPeoUI>(env, ScreenId_JiChengSelPeoUI);
    ASSERT_TRUE(picker->IsShowIng());
    EXPECT_TRUE(env.Box()->IsShowIng());  // the death box stays beneath
    EXPECT_EQ(env.T().GetText("saferect/jichengselpeoui/rule/jichengdestext"),
              "非玩家子女需要\n好感度达到「-99+」才能被选为继承人！");
    f.Shot("people_heir_picker");
    // back returns to the rebirth box, which opens the picker again
    ASSERT_TRUE(env.T().Click("saferect/jichengselpeoui/backbtn"));
    EXPECT_FALSE(picker->IsShowIng());
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->funcBtn[1].text, "继承子女");
    env.Box()->BtnClickEvent(1);
    ASSERT_TRUE(picker->IsShowIng());
    // the grandchildren tab and back to the children
    ASSERT_TRUE(env.T().Click("saferect/jichengselpeoui/funcnode/Panel_4/Toggle"));
    EXPECT_EQ(picker->curguanxifun, FunGuanXI_sunbei);
    ASSERT_TRUE(env.T().Click("saferect/jichengselpeoui/funcnode/Panel_0/Toggle"));
    EXPECT_EQ(picker->ShownList().size(), 2u);

    ScroViewCell* row = Reveal(env, picker->dateScroList, f.son);
    ASSERT_TRUE(row);
    row->node()->SetName("sonrow");
    ASSERT_TRUE(env.T().Click(row->node()->Path()));
    row->node()->SetName("row");
    auto* estate = Screen<YiChanConfigUI>(env, ScreenId_YiChanConfigUI);
    ASSERT_TRUE(estate->IsShowIng());
    EXPECT_EQ(env.T().GetText("saferect/yichanconfigui/rows/targetNode/Slider/num"), "33% (¥6,600,000)");
    f.Shot("people_estate");
    // everything to the heir: the wife burns part of it
    ASSERT_TRUE(env.T().SetSlider("saferect/yichanconfigui/rows/spouceNode/Slider", 0));
    ASSERT_TRUE(env.T().SetSlider("saferect/yichanconfigui/rows/otherchildNode/Slider", 0));
    ASSERT_TRUE(env.T().SetSlider("saferect/yichanconfigui/rows/targetNode/Slider", 100));
    EXPECT_EQ(estate->Share(0), 100);
    f.Shot("people_estate_all_to_heir");
    ASSERT_TRUE(env.T().Click("saferect/yichanconfigui/surebtn"));  // no video: granted at once
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_NE(env.Box()->destext.find("一把火烧了你的部分家产"), std::string::npos);
    f.Shot("people_estate_penalty");
    const int64_t left = f.self->Deposit();
    ASSERT_TRUE(env.T().Click("saferect/popbox/plane/btnlist/0"));
    EXPECT_EQ(f.son->Deposit(), left);
    EXPECT_EQ(f.son->houseList, (std::vector<int32_t>{5}));
    EXPECT_EQ(env.Player(), f.son);
    EXPECT_FALSE(estate->IsShowIng());
    EXPECT_FALSE(picker->IsShowIng());
    EXPECT_FALSE(env.Box()->IsShowIng());
    f.Shot("people_heir_plays_on");
}

// A name at its longest, a compound surname and the ten characters the rename
// dialog takes, fits every place that shows it: the main screen's header, the
// relatives' rows and the family tree's cards draw it smaller (the cards on
// two lines) instead of past their edge.
TEST(PeopleScreens, TheLongestNameFitsEveryPlaceThatShowsIt) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    int ouyang = -1;
    for (int i = 0; i < 2000 && ouyang < 0; ++i)
        if (PeopleName::GetSurName(i) == "欧阳") ouyang = i;
    ASSERT_GE(ouyang, 0);
    for (PeopleInfo* p : {f.self, f.son}) {
        p->SurnameId = ouyang;
        p->NameStr = "明月长风万里送秋归来";
    }
    const std::string longest = "欧阳明月长风万里送秋归来";
    auto fits = [&](eng::Text* t, const char* where) {
        ASSERT_NE(t, nullptr) << where;
        EXPECT_EQ(t->PlainText(), longest) << where;
        const eng::TextLayoutResult& l = t->Layout();
        const eng::Vec2 box = t->node()->RectSize();
        EXPECT_LE(l.contentWidth, box.x + 0.5f) << where;
        if (t->wrap) { EXPECT_LE(l.contentHeight, box.y + 0.5f) << where; }
        EXPECT_GE(l.fontSize, t->minFontSize) << where;
    };
    env.Root().UpdateInfo();
    env.T().Frames(2);
    fits(Screen<FuncUI>(env, ScreenId_FuncUI)->nametext, "the main screen's header");

    auto* relatives = Screen<GuanXIUI>(env, ScreenId_GuanXIUI);
    relatives->Show();
    env.T().Frames(2);
    ScroViewCell* row = Reveal(env, relatives->dateScroList, f.self);
    ASSERT_TRUE(row);
    fits(row->Part("text1")->Get<eng::Text>(), "the player's row");
    f.Shot("people_longest_name_row");
    relatives->BackClick();

    auto* tree = Screen<ZuPuUI>(env, ScreenId_ZuPuUI);
    env.Data()->familyM->rootinfoKey = f.father->PeoPleID;
    tree->Show();
    env.T().Frames(2);
    int cards = 0;
    for (HeadNode* h : tree->jiazutreenode->headnodelist) {
        if (!h->node()->ActiveSelf() || (h->Peopleinfo != f.self && h->Peopleinfo != f.son)) continue;
        ++cards;
        fits(h->name, "a tree card");
        EXPECT_EQ(h->name->LineCount(), 2);
        EXPECT_LT(h->name->Layout().fontSize, h->name->fontSize);
    }
    EXPECT_EQ(cards, 2);
    f.Shot("people_longest_name_tree");
}

// On a tree card the longest name ends a few pixels inside the card's frame
// on both lines, so no character is drawn over the frame at any zoom.
TEST(PeopleScreens, ATreeCardsLongestNameKeepsClearOfItsFrame) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    const int baili = SurnameIdOf("百里");
    ASSERT_GE(baili, 0);
    f.self->SurnameId = baili;
    f.self->NameStr = "明月长风万里送秋雁来";
    auto* tree = Screen<ZuPuUI>(env, ScreenId_ZuPuUI);
    env.Data()->familyM->rootinfoKey = f.father->PeoPleID;
    tree->Show();
    env.T().Frames(2);
    HeadNode* card = nullptr;
    for (HeadNode* h : tree->jiazutreenode->headnodelist)
        if (h->node()->ActiveSelf() && h->Peopleinfo == f.self) card = h;
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->name->PlainText(), "百里明月长风万里送秋雁来");
    const float frame = 2, clear = 4;  // the card's border and the room inside it
    EXPECT_LE(card->name->Layout().contentWidth, card->node()->RectSize().x - 2 * (frame + clear));
    EXPECT_EQ(card->name->LineCount(), 2);
    f.Shot("people_longest_name_tree_card");
}
