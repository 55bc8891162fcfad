// The person picker in the whole game: the requests its openers make (titles,
// persons in order, stamps and the pencils they give), the rename through a
// pencil, back over the box that opened it, and the dead; drawn to
// build/screens/.
#include <gtest/gtest.h>

#include "ShellFamily.h"
#include "core/CommonData.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "people/ChengHuUI.h"
#include "people/InputNameUI.h"
#include "ui/ScroViewList.h"

namespace {

PeoPleListUI* Picker(ShellTestEnv& env) { return env.Root().GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI); }
InputNameUI* Rename(ShellTestEnv& env) { return env.Root().GetScreen<InputNameUI>(ScreenId_InputNameUI); }

// The persons of the shown rows, top to bottom.
std::vector<PeopleInfo*> ShownRows(PeoPleListUI* ui) {
    std::vector<std::pair<float, PeopleInfo*>> rows;
    for (ScroViewCell* c : ui->dateScroList->cellList)
        if (c->IsUse()) rows.emplace_back(-c->node()->anchoredPosition.y, static_cast<PeopleInfo*>(c->CellData));
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PeopleInfo*> out;
    for (const auto& r : rows) out.push_back(r.second);
    return out;
}

ScroViewCell* RowOf(PeoPleListUI* ui, PeopleInfo* p) {
    for (ScroViewCell* c : ui->dateScroList->cellList)
        if (c->IsUse() && c->CellData == p) return c;
    return nullptr;
}

bool PartShown(ScroViewCell* cell, const std::string& path) {
    eng::Node* n = cell ? cell->Part(path) : nullptr;
    return n && n->IsActiveInHierarchy();
}

std::string PartText(ScroViewCell* cell, const std::string& path) {
    eng::Node* n = cell ? cell->Part(path) : nullptr;
    auto* t = n ? n->Get<eng::Text>() : nullptr;
    return t ? t->GetText() : std::string("<none>");
}

// Taps a part of the person's row by its path, as the player does.
bool TapRow(ShellTestEnv& env, PeoPleListUI* ui, PeopleInfo* p, const std::string& part) {
    ScroViewCell* row = RowOf(ui, p);
    if (!row) return false;
    row->node()->SetName("tapped");  // rows share one name; this one is tapped by path
    const bool ok = env.T().Click(row->node()->Path() + (part.empty() ? "" : "/" + part));
    row->node()->SetName("row");
    return ok;
}

// Shows a box whose first button opens the picker for req, as the openers'
// boxes do, and presses that button.
void OpenFromBox(ShellTestEnv& env, const PeopleListInfo& req) {
    PopBoxInfo box("");
    box.des = "box under the list";
    box.btnTitle[0] = "查看";
    box.btnTitle[1] = LgManager::GetLgById(27);
    box.onClickEvent = [&env, req](int b) {
        if (b != 0) return 0;
        Picker(env)->Show(req);
        return 1;
    };
    env.Box()->Show(box);
    env.Box()->BtnClickEvent(0);
}

void Stamp(PeopleInfo* p, ChengHuType2 t) {
    p->TempChengHu = t;
    p->TempSex = p->Sex;
}

}  // namespace

TEST(PeoPleListUI, TheOpenersRequestsTitlesOrderAndPencils) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    PeoPleListUI* ui = Picker(env);
    PeopleManager* pm = env.Data()->peopleM.get();
    // Twins just born to the player, a niece's boyfriend, a suitor of the player.
    PeopleInfo* twin0 = pm->GeneralPeopleInfo(true);
    PeopleInfo* twin1 = pm->GeneralPeopleInfo(true);
    twin1->Sex = true;
    for (PeopleInfo* t : {twin0, twin1}) {
        t->SetDateOfBirth(ShellFamily::kToday);
        PeopleWorld::Parent(t, f.self, f.wife);
    }
    PeopleInfo* lover = pm->GeneralPeopleInfo(false);
    lover->SetDateOfBirth(ShellFamily::kToday - 20 * 360);
    // A child on offer for adoption is new: it has never been stamped.
    PeopleInfo* offered = pm->GeneralPeopleInfo(false);
    offered->SetDateOfBirth(ShellFamily::kToday - 400);

    struct Case {
        const char* opener;
        std::string title;
        std::vector<std::pair<PeopleInfo*, ChengHuType2>> persons;  // type_count: no stamp set
        std::string shownTitle;
        bool pencils;
    };
    const ChengHuType2 kNoStamp = type_count;
    const std::string relTitle = eng::Format(LgManager::GetLgById(300), "儿子", f.son->GetName());
    const std::vector<Case> cases = {
        {"newborns", LgManager::GetLgById(174), {{twin0, type_c}, {twin1, type_c}}, "小宝宝", true},
        {"tree node", "", {{f.self, type_null}, {f.wife, type_q}}, "人物列表", false},
        {"relative's lover", relTitle, {{f.son, type_null}, {lover, type_null}},
         "「儿子 " + f.son->GetName() + "」和他女朋友", false},
        {"wedding", LgManager::GetLgById(212), {{f.son, type_null}, {lover, type_null}}, "新郎&新娘", false},
        {"proposal", ChengHuUI::GetChengHu(type_gf, true, false), {{lover, type_null}}, "女朋友", false},
        {"child's lover", LgManager::GetLgById(213), {{f.daughter, type_null}, {lover, type_null}}, "孩子&对象",
         false},
        {"blind date", LgManager::GetLgById(149), {{lover, kNoStamp}}, "心仪对象", false},
        {"adoption", LgManager::GetLgById(209), {{offered, kNoStamp}}, "待领养孩子", false},
        // Unstamped, a person keeps the stamp it last had: a newborn's pencil stays.
        {"unstamped newborn", LgManager::GetLgById(149), {{twin1, kNoStamp}}, "心仪对象", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        PeopleListInfo req;
        req.titleStr = c.title;
        std::vector<PeopleInfo*> expected;
        for (auto [p, stamp] : c.persons) {
            if (stamp != kNoStamp) Stamp(p, stamp);
            req.dateInfoList.push_back(p);
            expected.push_back(p);
        }
        OpenFromBox(env, req);
        env.T().Frames(1);
        ASSERT_TRUE(ui->IsShowIng());
        EXPECT_EQ(ui->titletext->GetText(), c.shownTitle);
        EXPECT_EQ(ShownRows(ui), expected);
        for (PeopleInfo* p : expected)
            EXPECT_EQ(PartShown(RowOf(ui, p), "text1/chenghu/editname"), c.pencils) << p->GetName();
        // The box stays open beneath the list, which draws over it.
        ASSERT_TRUE(env.Box()->IsShowIng());
        ASSERT_EQ(ui->Root()->Parent(), env.Box()->Root()->Parent());
        EXPECT_GT(ui->Root()->SiblingIndex(), env.Box()->Root()->SiblingIndex());
        if (std::string(c.opener) == "newborns") f.Shot("people_peoplelist_newborns");
        ASSERT_TRUE(env.T().Click("saferect/peoplelistui/backbtn"));
        EXPECT_FALSE(ui->IsShowIng());
        EXPECT_TRUE(env.Box()->IsShowIng());
        env.Box()->BtnClickEvent(1);
        EXPECT_FALSE(env.Box()->IsShowIng());
    }
}

TEST(PeoPleListUI, ANodeWithTwoSpousesListsThePersonTheLastSpouseThenTheFirst) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    PeoPleListUI* ui = Picker(env);
    // The father married twice: the mother first, then a second wife, who is dead.
    PeopleInfo* second = env.Data()->peopleM->GeneralPeopleInfo(true);
    second->Sex = true;
    second->SetDateOfBirth(ShellFamily::kToday - 60 * 360);
    PeopleWorld::Marry(f.father, second);
    second->DateOfDead = ShellFamily::kToday - 30;
    ASSERT_EQ(f.father->spoucelist, (std::vector<int32_t>{f.mother->PeoPleID, second->PeoPleID}));

    // The tree node's request, built as the node builds it.
    PeopleListInfo req;
    Stamp(f.father, type_null);
    req.dateInfoList.push_back(f.father);
    for (auto it = f.father->spoucelist.rbegin(); it != f.father->spoucelist.rend(); ++it) {
        PeopleInfo* s = env.Data()->peopleM->GetPeopleInfo(*it);
        Stamp(s, s->Sex ? type_q : type_z);
        req.dateInfoList.push_back(s);
    }
    std::vector<std::pair<CellDataInfo*, int>> taps;
    req.onDateClickEvent = [&](CellDataInfo* d, int t) { taps.emplace_back(d, t); };
    ui->Show(req);
    env.T().Frames(1);
    EXPECT_EQ(ui->titletext->GetText(), "人物列表");
    EXPECT_EQ(ShownRows(ui), (std::vector<PeopleInfo*>{f.father, second, f.mother}));
    // The dead are listed and tappable like the living.
    EXPECT_TRUE(PartShown(RowOf(ui, f.father), "dead"));
    EXPECT_TRUE(PartShown(RowOf(ui, second), "dead"));
    EXPECT_FALSE(PartShown(RowOf(ui, f.mother), "dead"));
    EXPECT_EQ(PartText(RowOf(ui, second), "text1/chenghu"), "(妻子)");
    f.Shot("people_peoplelist_tree");
    ASSERT_TRUE(TapRow(env, ui, second, ""));
    ASSERT_TRUE(TapRow(env, ui, f.father, ""));
    EXPECT_EQ(taps, (std::vector<std::pair<CellDataInfo*, int>>{{second, 0}, {f.father, 0}}));
    EXPECT_EQ(ui->selDateInfo, f.father);
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_FALSE(env.Box()->IsShowIng());
}

TEST(PeoPleListUI, APencilRenamesTheChildInPlaceEvenADeadOne) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    PeoPleListUI* ui = Picker(env);
    InputNameUI* dialog = Rename(env);
    f.daughter->DateOfDead = ShellFamily::kToday - 1;
    PeopleListInfo req;
    req.titleStr = LgManager::GetLgById(174);
    Stamp(f.self, type_self);
    Stamp(f.wife, type_q);
    req.dateInfoList = {f.self, f.wife};
    for (PeopleInfo* c : {f.daughter, f.son}) {
        Stamp(c, type_c);
        req.dateInfoList.push_back(c);
    }
    ui->Show(req);
    env.T().Frames(1);
    // Scrolled down a little: a rename redraws in place.
    ui->dateScroList->scrollRect->SetContentOffset({0, 100});
    env.T().Frames(1);
    ASSERT_FLOAT_EQ(ui->dateScroList->scrollRect->ContentOffset().y, 100.0f);

    const std::string old = f.daughter->GetName();
    ASSERT_TRUE(TapRow(env, ui, f.daughter, "text1/chenghu/editname"));
    ASSERT_TRUE(dialog->IsShowIng());
    EXPECT_EQ(dialog->childinfo, f.daughter);
    EXPECT_EQ(dialog->fatherinfo, f.self);
    EXPECT_EQ(dialog->motherinfo, f.wife);
    EXPECT_EQ(ui->oldName, old);
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_GT(dialog->Root()->SiblingIndex(), ui->Root()->SiblingIndex());

    // Confirmed unchanged: no log line, no toast.
    const size_t lines = env.Data()->recordM->GetRecordStr().size();
    ASSERT_TRUE(env.T().Click("saferect/inputname/panel/btns/surebtn"));
    EXPECT_FALSE(dialog->IsShowIng());
    EXPECT_EQ(env.Data()->recordM->GetRecordStr().size(), lines);

    // A new given name (no ad unit: the video is granted at once).
    ASSERT_TRUE(TapRow(env, ui, f.daughter, "text1/chenghu/editname"));
    ASSERT_TRUE(env.T().SetInput("saferect/inputname/panel/namerow/input", "小美"));
    ASSERT_TRUE(env.T().Click("saferect/inputname/panel/btns/surebtn"));
    EXPECT_FALSE(dialog->IsShowIng());
    EXPECT_EQ(f.daughter->NameStr, "小美");
    ASSERT_EQ(env.Data()->recordM->GetRecordStr().size(), lines + 1);
    EXPECT_EQ(env.Data()->recordM->GetRecordStr().back().showtext,
              "「" + old + "」被你改名为「" + f.daughter->GetName() + "」!");
    EXPECT_EQ(env.Toast()->desText, "改名成功！");
    env.T().Frames(1);
    EXPECT_EQ(PartText(RowOf(ui, f.daughter), "text1"), f.daughter->GetName());
    EXPECT_FLOAT_EQ(ui->dateScroList->scrollRect->ContentOffset().y, 100.0f);
    EXPECT_TRUE(ui->IsShowIng());
    f.Shot("people_peoplelist_renamed");

    // A person without parents gets no dialog.
    PeopleInfo* orphan = env.Data()->peopleM->GeneralPeopleInfo(true);
    Stamp(orphan, type_c);
    ui->DateCellClick(orphan, -1);
    EXPECT_FALSE(dialog->IsShowIng());
    EXPECT_EQ(ui->selDateInfo, orphan);
}

TEST(PeoPleListUI, BackCallsTheCloseCallbackBeforeTheMainScreenRedraws) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    PeoPleListUI* ui = Picker(env);
    env.Root().UpdateInfo();
    const int64_t before = f.self->Deposit();
    std::vector<std::string> heard;
    PeopleListInfo req;  // an empty list, no title
    req.onCloseEvent = [&](int type) {
        heard.push_back(eng::Format("close {0} shown={1}", type, ui->IsShowIng() ? 1 : 0));
        f.self->AddMoney(12345);  // what the main screen must show after the back
    };
    ui->Show(req);
    env.T().Frames(1);
    EXPECT_EQ(ui->titletext->GetText(), "人物列表");
    EXPECT_TRUE(ShownRows(ui).empty());
    f.Shot("people_peoplelist_empty");
    ASSERT_TRUE(env.T().Click("saferect/peoplelistui/backbtn"));
    EXPECT_EQ(heard, (std::vector<std::string>{"close 0 shown=1"}));
    EXPECT_FALSE(ui->IsShowIng());
    EXPECT_NE(env.Func()->deposittext->GetText().find(CommonData::MoneySplit(before + 12345)), std::string::npos)
        << env.Func()->deposittext->GetText();

    // Without a close callback back still closes; a row tap without a callback is ignored.
    PeopleListInfo plain;
    plain.dateInfoList.push_back(f.son);
    ui->Show(plain);
    ui->DateCellClick(f.son, 0);
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_FALSE(env.Box()->IsShowIng());
    ui->BackClick();
    EXPECT_FALSE(ui->IsShowIng());
}
