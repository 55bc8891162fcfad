// The estate split at the player's death.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Log.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/YiChanConfigUI.h"
#include "ui/PopBoxUI.h"

#include "EventWorld.h"
#include "support/LaidOutScreen.h"

namespace {
constexpr int kDay = 2060 * 360 - 359;

// A dead player with an optional spouse and a number of children, ready for the estate screen. The
// children are linked to the player only; the spouse is not set as their mother.
struct Family : EventWorld {
    PeopleInfo* spouse = nullptr;
    std::vector<PeopleInfo*> children;
    // As a member it is built after the EventWorld base and destroyed before it, so the game
    // exists for the screen's whole life.
    testsupport::LaidOutScreen<YiChanConfigUI> ui{"yichan"};

    Family(bool withSpouse, int nchildren, int64_t savings) : EventWorld(kDay) {
        SetPlayer(Make(false, 70));
        player->SetInitDeposit(savings);
        if (withSpouse) {
            spouse = Make(true, 68);
            player->AddSpouce(spouse);
            spouse->AddSpouce(player);
        }
        for (int i = 0; i < nchildren; ++i) {
            // Sons and daughters alternate, starting with a son, and each is a year younger: 40,
            // 39, 38.
            PeopleInfo* c = Make(i % 2 == 1, 40 - i);
            c->SetFather(player);
            player->AddChildren(c);
            children.push_back(c);
        }
        player->DateOfDead = kDay - 1;
    }
    PeopleInfo* Make(bool female, int age) { return MakePerson(female, age); }
};
}  // namespace

TEST(EstateSplit, FirstSharesAndPayout) {
    Family f(true, 3, 1000000);
    f.player->AddHouse(7);
    f.ui.Show(f.children[0]);
    ASSERT_EQ(f.ui.otherchildlist.size(), 2u);
    EXPECT_EQ(f.ui.Share(0), 25);
    EXPECT_EQ(f.ui.Share(1), 25);
    // Share 2 belongs to the other children together: 50% of 1000000 is 500000, or 250000 for each
    // of the two.
    EXPECT_EQ(f.ui.Share(2), 50);
    f.ui.HandleFenGeEvent();
    EXPECT_EQ(f.children[0]->Deposit(), 250000);
    EXPECT_EQ(f.spouse->Deposit(), 250000);
    EXPECT_EQ(f.children[1]->Deposit(), 250000);
    EXPECT_EQ(f.children[2]->Deposit(), 250000);
    EXPECT_EQ(f.player->Deposit(), 0);
    EXPECT_EQ(f.children[0]->houseList, (std::vector<int32_t>{7}));
    EXPECT_TRUE(f.player->houseList.empty());
    EXPECT_FALSE(f.ui.IsShowIng());
}

TEST(EstateSplit, HeirAloneAndSliderLimits) {
    Family f(false, 1, 5000);
    f.ui.Show(f.children[0]);
    EXPECT_EQ(f.ui.Share(0), 100);
    EXPECT_TRUE(f.ui.otherchildlist.empty());

    Family g(true, 2, 100);
    g.ui.Show(g.children[0]);
    // 100 does not divide by three, so the last share takes the remainder: 33, 33, 34.
    EXPECT_EQ(g.ui.Share(0), 33);
    EXPECT_EQ(g.ui.Share(2), 34);
    g.ui.SliderClick(1, 30);
    g.ui.SliderClick(2, 20);
    // The heir's slider stops at what the others leave: 100 - 30 - 20 = 50.
    g.ui.SliderClick(0, 100);
    EXPECT_EQ(g.ui.Share(0), 50);
}

TEST(EstateSplit, UnfairSplitOfAFortuneBurnsPartOfIt) {
    Family f(true, 1, 20000000);
    f.gdm->FamilyM()->SetShengwang(0);
    PeopleInfo* heir = f.Make(false, 20);  // a grandchild: the one child is among the others
    f.ui.Show(heir);
    // The other two shares go to zero first, since the heir's slider could not reach 100 while
    // they hold anything.
    f.ui.SliderClick(1, 0);
    f.ui.SliderClick(2, 0);
    f.ui.SliderClick(0, 100);
    ASSERT_EQ(f.ui.Share(0), 100);
    f.ui.HandleFenGeEvent();
    PopBoxUI* box = f.gm->PopBoxUI();
    ASSERT_TRUE(box->IsShowIng());
    EXPECT_NE(box->destext.find(f.spouse->GetName()), std::string::npos);
    // Read after the loss but before the payout, so it is the exact sum the heir must receive once
    // the box is answered.
    int64_t left = f.player->Deposit();
    EXPECT_LT(left, 20000000);
    // At most a tenth may be lost, so between 18000000 and 20000000 remains.
    EXPECT_GE(left, 20000000 - 20000000 / 10);
    EXPECT_LE(f.gdm->FamilyM()->GetShengWang(), -110);
    EXPECT_EQ(heir->Deposit(), 0);  // paid only when the box is answered
    box->BtnClickEvent(0);
    EXPECT_EQ(heir->Deposit(), left);
    EXPECT_EQ(f.spouse->Deposit(), 0);
    EXPECT_EQ(f.player->Deposit(), 0);
}
