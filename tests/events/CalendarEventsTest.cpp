/*
 * Runs four life events through GameEventManager and the pop-up box, from queueing to their effect
 * on the player. Each test queues its event for kDay and calls UpdateEvent with that day; where a
 * box opens, BtnClickEvent answers it by button index. The checks then read the deposit, the event
 * list or the detention record. CalWorld sets the player in its constructor, so one exists before
 * any event runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/DaHunHunEvent.h"
#include "events/GameEventManager.h"
#include "events/JianQianEvent.h"
#include "events/LiuYiSelfEvent.h"
#include "events/TipsEvent.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/YaTengEvent.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/PopBoxUI.h"

#include "EventWorld.h"

namespace {
// 730441, that is 2029 years of 360 days plus one day.
constexpr int kDay = 2030 * 360 - 359;

struct CalWorld : EventWorld {
    explicit CalWorld(int age) : EventWorld(kDay) { SetPlayer(NewPerson(age)); }
};

// A global seed whose first draw 0..99 is at least `atleast`.
int SeedWithFirstDraw(int atleast) {
    // Works only while RandomGen(s) and Random::InitState(s) start the same sequence: the seed
    // found here is later given to the global generator.
    for (int s = 1;; ++s)
        if (eng::RandomGen(s).Range(0, 100) >= atleast) return s;
}
}  // namespace

TEST(StreetTrouble, HittingTheHooliganEmptiesTheQueueAndDetainsThePlayer) {
    CalWorld w(15);
    w.gem->AddGameEvent(std::make_unique<DaHunHunEvent>(kDay), false);
    // Due 100 days later, so it is still waiting when the hooligan is hit; the empty list below
    // shows that unrelated events go too.
    w.gem->AddGameEvent(std::make_unique<TipsEvent>(kDay + 100, "later"), false);
    EXPECT_TRUE(w.gem->UpdateEvent(kDay));
    ASSERT_TRUE(w.box->IsShowIng());
    eng::Random::InitState(SeedWithFirstDraw(30));
    w.box->BtnClickEvent(1);
    EXPECT_TRUE(w.box->IsShowIng());
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
    EXPECT_TRUE(w.gem->IsStopAddEvent);
    ASSERT_TRUE(w.player->IsEnterXiaoHeiWu());
    int term = w.player->GetXiaoHeiWuInfo()->EndDay - w.player->GetXiaoHeiWuInfo()->BeginDay;
    // Whole years of 360 days, from 3 (1080) to 7 (2520).
    EXPECT_TRUE(term == 1080 || term == 1440 || term == 1800 || term == 2160 || term == 2520) << term;
    EXPECT_EQ(w.box->funcBtn[0].text, LgManager::GetEventLgById(142));
    w.box->BtnClickEvent(0);  // the event is gone by now; the answer only closes the box
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_FALSE(w.gem->UpdateEvent(kDay));
}

TEST(ChildrensDay, NoLivingParentMeansNoBox) {
    CalWorld w(4);
    w.gem->AddGameEvent(std::make_unique<LiuYiSelfEvent>(kDay), false);
    EXPECT_FALSE(w.gem->UpdateEvent(kDay));
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

TEST(FoundWallet, OnlyKeepingItAddsTheMoneyOnce) {
    for (int button = 0; button < 3; ++button) {
        CalWorld w(8);
        w.player->SetInitDeposit(100);
        auto owned = std::make_unique<JianQianEvent>(kDay);
        // The manager takes ownership on the move below, so a plain pointer is kept to read the
        // amount.
        auto* ev = owned.get();
        w.gem->AddGameEvent(std::move(owned), false);
        EXPECT_TRUE(w.gem->UpdateEvent(kDay));
        int64_t m = ev->money.GetShowValue();
        EXPECT_EQ(m % 10, 0);
        EXPECT_GE(m, 1000);
        EXPECT_LE(m, 1990);
        w.box->BtnClickEvent(button);
        // A second answer must not pay again: with m = 1500, button 0 ends at 1600, not 3100, and
        // the other buttons stay at 100.
        w.box->BtnClickEvent(0);
        EXPECT_FALSE(w.box->IsShowIng());
        EXPECT_EQ(w.player->Deposit(), button == 0 ? 100 + m : 100);
    }
}

TEST(Toothache, EnduringBringsTheOutcomeTwentyDaysLater) {
    CalWorld w(3);
    auto owned = std::make_unique<YaTengEvent>(kDay);
    auto* ev = owned.get();
    w.gem->AddGameEvent(std::move(owned), false);
    EXPECT_TRUE(w.gem->UpdateEvent(kDay));
    w.box->BtnClickEvent(0);  // endure
    EXPECT_FALSE(w.box->IsShowIng());
    for (int d = 1; d < 20; ++d) EXPECT_FALSE(w.gem->UpdateEvent(kDay + d)) << d;
    EXPECT_TRUE(w.gem->UpdateEvent(kDay + 20));
    // rfind from position 0 can match only at the start, so this is a prefix test; the text after
    // it may vary.
    EXPECT_EQ(w.box->destext.rfind(LgManager::GetEventLgById(43), 0), 0u);
    w.box->BtnClickEvent(0);
    EXPECT_TRUE(ev->IsDone);
}
