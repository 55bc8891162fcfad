// The family tree screen in the whole game: opened from the main screen,
// three generations drawn to build/screens/, exactly one card marked as the
// player (also after an heir takes over), a card's tap listing its partners,
// and back.
#include <gtest/gtest.h>

#include "ShellFamily.h"
#include "engine/ui/Text.h"
#include "people/HeadNode.h"
#include "people/ZuPuUI.h"
#include "ui/FlyUI.h"
#include "ui/UIScrollViewNode.h"

namespace {

ZuPuUI* Tree(ShellTestEnv& env) { return env.Root().GetScreen<ZuPuUI>(ScreenId_ZuPuUI); }

std::vector<HeadNode*> Cards(ZuPuUI* ui) {
    std::vector<HeadNode*> out;
    for (HeadNode* h : ui->jiazutreenode->headnodelist)
        if (h->node()->ActiveSelf()) out.push_back(h);
    return out;
}

HeadNode* CardOf(ZuPuUI* ui, const PeopleInfo* p) {
    for (HeadNode* h : Cards(ui))
        if (h->Peopleinfo == p) return h;
    return nullptr;
}

std::vector<PeopleInfo*> SelfMarked(ZuPuUI* ui) {
    std::vector<PeopleInfo*> out;
    for (HeadNode* h : Cards(ui))
        if (h->self->ActiveSelf()) out.push_back(h->Peopleinfo);
    return out;
}

}  // namespace

TEST(ZuPuUI, TheMainScreenOpensThreeGenerationsWithOnePlayer) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    env.Data()->familyM->rootinfoKey = f.father->PeoPleID;
    env.Data()->familyM->SetShengwang(-123);
    ZuPuUI* ui = Tree(env);
    env.Root().UpdateInfo();
    env.T().Frames(2);
    ASSERT_TRUE(env.T().Click("saferect/funcui/funcgrid/zupunode"));
    env.T().Frames(2);
    ASSERT_TRUE(ui->IsShowIng());
    EXPECT_FALSE(env.game->Fly()->IsShowIng());
    EXPECT_EQ(ui->numText->GetText(), "家族年代:70年\n3代(4人)");
    EXPECT_EQ(ui->swText->GetText(), "家族声望: -123");
    // The father (dead), the player, his son and daughter; the wives married in.
    EXPECT_EQ(Cards(ui).size(), 4u);
    EXPECT_EQ(CardOf(ui, f.wife), nullptr);
    ASSERT_NE(CardOf(ui, f.father), nullptr);
    EXPECT_TRUE(CardOf(ui, f.father)->dead->ActiveSelf());
    EXPECT_TRUE(CardOf(ui, f.father)->jiehun->ActiveSelf());
    EXPECT_EQ(SelfMarked(ui), std::vector<PeopleInfo*>{f.self});
    f.Shot("zupu_three_generations");

    // The player dies and the son carries on: still exactly one player card.
    ui->BackClick();
    EXPECT_FALSE(ui->IsShowIng());
    EXPECT_TRUE(ui->jiazutreenode->headnodelist.empty());
    EXPECT_TRUE(env.game->Fly()->IsShowIng());
    env.Data()->familyM->ChangeSelfInfoKey(f.son);
    ui->Show();
    EXPECT_EQ(SelfMarked(ui), std::vector<PeopleInfo*>{f.son});
}

TEST(ZuPuUI, ACardsTapListsThePersonWithPartners) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    env.Data()->familyM->rootinfoKey = f.father->PeoPleID;
    PeopleManager* pm = env.Data()->peopleM.get();
    // The player married twice: the first wife left, the second stays.
    PeopleInfo* first = pm->GeneralPeopleInfo(true);
    first->Sex = true;
    first->dateofBirth = f.self->dateofBirth;
    f.self->spoucelist.insert(f.self->spoucelist.begin(), first->PeoPleID);
    // The daughter has two boyfriends; the son nobody.
    PeopleInfo* bf1 = pm->GeneralPeopleInfo(true);
    PeopleInfo* bf2 = pm->GeneralPeopleInfo(true);
    f.daughter->ChangePeoPleGuanXi(bf1, PeoPleGuanXi_qinglv);
    f.daughter->ChangePeoPleGuanXi(bf2, PeoPleGuanXi_qinglv);
    ZuPuUI* ui = Tree(env);
    ui->Show();
    env.T().Frames(1);
    auto* list = env.Root().GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI);
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* name;
        PeopleInfo* tapped;
        std::vector<PeopleInfo*> listed;
        std::vector<ChengHuType2> stamps;
    };
    const std::vector<Case> cases = {
        {"two wives, the last first", f.self, {f.self, f.wife, first}, {type_null, type_q, type_q}},
        {"a widow's husband", f.mother, {f.mother, f.father}, {type_null, type_z}},
        {"lovers in their order", f.daughter, {f.daughter, bf1, bf2}, {type_null, type_bf, type_bf}},
        {"nobody", f.son, {f.son}, {type_null}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->Hide();
        list->commoninfo = {};
        if (c.tapped == f.mother) {
            // Not in the tree: her card is drawn by hand from a free one.
            ui->jiazutreenode->DrawHeadNode(f.mother, {0, -5000})->HeadClickEvent(0);
        } else {
            HeadNode* card = CardOf(ui, c.tapped);
            ASSERT_NE(card, nullptr);
            if (c.tapped == f.self) {
                // A real tap on the card, through the scene.
                const eng::Rect r = card->node()->WorldRect();
                env.T().ClickAt({r.x + r.w / 2, 1920 - (r.y + r.h / 2)});
            } else {
                card->HeadClickEvent(0);
            }
        }
        env.T().Frames(1);
        EXPECT_TRUE(list->IsShowIng());
        EXPECT_EQ(list->commoninfo.titleStr, "");
        EXPECT_FALSE(list->commoninfo.onCloseEvent);
        EXPECT_FALSE(list->commoninfo.onDateClickEvent);
        std::vector<PeopleInfo*> got;
        std::vector<ChengHuType2> stamps;
        for (CellDataInfo* d : list->commoninfo.dateInfoList) {
            got.push_back(static_cast<PeopleInfo*>(d));
            stamps.push_back(static_cast<PeopleInfo*>(d)->TempChengHu);
        }
        EXPECT_EQ(got, c.listed);
        EXPECT_EQ(stamps, c.stamps);
        if (c.tapped == f.self) f.Shot("zupu_partners");
    }
}
