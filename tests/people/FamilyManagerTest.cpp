/*
 * Drives the family rules (new-game generation, weddings, divorce, adoption, inheritance,
 * conception, costs and starting savings) and checks the state they leave on the persons. A test
 * that needs persons builds its own PeopleWorld, makes them with chosen ages, calls a
 * FamilyManager method and then reads both partners and the children, because a relation is stored
 * on each side. Dates are day numbers and a year counts 360 days. Random results are checked by
 * range, by frequency over many tries, or by seeding the global generator again with the same
 * number. Some tests therefore also depend on how many numbers a call draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PeopleWorld.h"
#include "economy/WorkInfo.h"
#include "events/GameEvent.h"
#include "core/LgManager.h"
#include "people/GeneInfo.h"
#include "people/TianFuManager.h"

namespace {

// Counts the queued events that are not forced ones by checking what a new
// game may queue at all: during the years before the birth nothing passes
// the stop flag unless forced, and forced events there concern a player who
// does not exist yet.
int QueueSize(GameEventManager* gem) { return gem->GetGameEventListSize(); }

}  // namespace

// Runs the generation under six seeds, each in a fresh world, and checks what must hold whatever
// is drawn. The player's birthday is chosen before the call and has to come back unchanged, while
// parents and older siblings are fitted around it.
TEST(FamilyManagerTest, NewGameFamily) {
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        PeopleWorld w;
        eng::Random::InitState(seed * 7919);
        const int today = w.gdm->Day;
        const int dob = today - CommonData::RandomBirthday();
        w.fm->GenerateFamily(dob);
        PeopleInfo* me = w.fm->SelfInfo;
        ASSERT_NE(me, nullptr);
        PeopleInfo* dad = w.pm->GetPeopleInfo(w.fm->rootinfoKey);
        ASSERT_NE(dad, nullptr);
        // The father is the first person registered, so he gets id 1 and starts the family at
        // layer 1. His children, the player and older siblings alike, sit at layer 2.
        EXPECT_EQ(dad->PeoPleID, 1);
        EXPECT_EQ(dad->PeoClass, PeoClass_yes);
        EXPECT_EQ(dad->WhatLayer, 1);
        PeopleInfo* mum = w.fm->motherInfo;
        ASSERT_NE(mum, nullptr);
        EXPECT_EQ(dad->Spouse(), mum);
        EXPECT_EQ(mum->Spouse(), dad);
        EXPECT_EQ(mum->PeoClass, PeoClass_no);
        EXPECT_EQ(me->Father(), dad);
        EXPECT_EQ(me->Mother(), mum);
        EXPECT_EQ(me->PeoClass, PeoClass_yes_player);
        EXPECT_EQ(me->WhatLayer, 2);
        EXPECT_EQ(me->dateofBirth, dob);
        EXPECT_GE(me->Deposit(), 1000);
        EXPECT_LE(me->Deposit(), 4999);
        // The flag must be off again once the family exists. Left on, it would keep unforced
        // events of the new game out of the queue.
        EXPECT_FALSE(w.gem->IsStopAddEvent);
        EXPECT_FALSE(mum->IsHuaiYun());
        // Generation deals with years that lie before today, yet the game clock must read the same
        // day afterwards as it did before the call.
        EXPECT_EQ(w.gdm->Day, today);
        EXPECT_GE(dad->Age(), 20);
        EXPECT_LE(dad->Age(), 50);
        // the years before the birth queue no unforced event; with no player
        // there is nobody a forced one could concern
        EXPECT_EQ(QueueSize(w.gem), 0) << seed;
        // older siblings are born at least 361 days before the player
        std::vector<CellDataInfo*> sibs;
        ChengHuUI::GetBrotherList(me, sibs, false);
        for (CellDataInfo* c : sibs) {
            auto* s = static_cast<PeopleInfo*>(c);
            EXPECT_LE(s->dateofBirth, me->dateofBirth - 361);
            EXPECT_EQ(s->WhatLayer, 2);
        }
        // every person ever created is registered, with ids 1..n in order
        int expect = 1;
        // The expected id rises with each visit, so a gap, a duplicate or a different visiting
        // order fails at the first person out of step.
        w.pm->ForEach([&](PeopleInfo* p) { EXPECT_EQ(p->PeoPleID, expect++); });
    }
}

TEST(FamilyManagerTest, ReversedWeddingRangeLivesNoDay) {
    // The engine's range draw with max <= min gives min and still uses one draw.
    eng::RandomGen g(99);
    eng::RandomGen h(99);
    EXPECT_EQ(g.Range(500, 400), 500);
    EXPECT_EQ(g.Range(300, 300), 300);
    // Both generators started from seed 99. g has made two range draws and h now makes two raw
    // ones, so their next values agree only if neither degenerate range skipped its draw. A
    // skipped draw would shift every later number of a seeded game.
    h.NextU32();
    h.NextU32();
    EXPECT_EQ(g.NextU32(), h.NextU32());
}

TEST(FamilyManagerTest, YoungParentsHaveNoPreBirthYears) {
    // Search seeds until a young father (20 or 21) is drawn: the wedding falls
    // into the last two years and no older sibling is possible.
    int found = 0;
    for (int seed = 1; seed < 400 && found < 2; ++seed) {
        PeopleWorld w;
        eng::Random::InitState(seed);
        // The capture has to exist before the family is generated, since the wedding bounds are
        // read back from the text logged during that call.
        eng::LogCapture cap;
        w.fm->GenerateFamily(w.gdm->Day - 100);
        PeopleInfo* dad = w.pm->GetPeopleInfo(w.fm->rootinfoKey);
        if (dad->Age() > 20) continue;
        ++found;
        // a father of 20 reverses the wedding range: the draw gives its lower bound
        PeopleInfo* mum = w.fm->motherInfo;
        // The wedding may start 6840 days, or 19 years of 360 days, after the birth of the younger
        // parent. If that parent was born on day D - 7200, the lower bound is D - 360. The logged
        // upper bound is D - 720, so the range is reversed and the draw yields the lower bound.
        int lo = std::max(dad->dateofBirth, mum->dateofBirth) + 6840;
        EXPECT_GE(lo, w.gdm->Day - 361);
        EXPECT_TRUE(cap.Contains("时间：<" + LgManager::GetGameDayStr(lo) + ">~<" +
                                 LgManager::GetGameDayStr(w.gdm->Day - 720) + ">"));
        std::vector<CellDataInfo*> sibs;
        ChengHuUI::GetBrotherList(w.fm->SelfInfo, sibs, false);
        EXPECT_TRUE(sibs.empty());
    }
    // Without this check the test would pass even if no seed gave a father young enough to reach
    // the checks in the loop.
    EXPECT_GT(found, 0);
}

// Both partners bring children, and the man alone carries the family-line mark and a layer. The
// wedding is called with the woman first, so the result must not depend on which argument holds
// the mark.
TEST(FamilyManagerTest, MarriageMergesChildrenAndLayers) {
    PeopleWorld w;
    PeopleInfo* man = w.Make(false, 40);
    PeopleInfo* woman = w.Make(true, 38);
    man->PeoClass = PeoClass_yes;
    man->WhatLayer = 3;
    PeopleInfo* m1 = w.Make(false, 10);
    PeopleInfo* m2 = w.Make(true, 8);
    PeopleInfo* w1 = w.Make(false, 9);
    PeopleWorld::Parent(m1, man, nullptr);
    PeopleWorld::Parent(m2, man, nullptr);
    PeopleWorld::Parent(w1, nullptr, woman);
    FamilyManager::QingLv(man, woman);
    FamilyManager::JieHun(woman, man);
    EXPECT_EQ(man->Spouse(), woman);
    EXPECT_EQ(woman->Spouse(), man);
    // The two were lovers before the wedding. That entry has to leave the friend list, or the same
    // person would be listed as lover and spouse at once.
    EXPECT_TRUE(man->friendlist.empty());
    // The merged list runs from the eldest to the youngest, here ages 10, 9 and 8, so the woman's
    // son lands between the man's two children instead of being appended. Both spouses end up with
    // the same list.
    EXPECT_EQ(man->childrenList, (std::vector<int32_t>{m1->PeoPleID, w1->PeoPleID, m2->PeoPleID}));
    EXPECT_EQ(woman->childrenList, man->childrenList);
    // Sharing the children list does not make the new spouse a parent: the man's son still has no
    // mother and the woman's son no father.
    EXPECT_TRUE(m1->motheridlist.empty());
    EXPECT_TRUE(w1->fatheridlist.empty());
    EXPECT_EQ(w1->PeoClass, PeoClass_yes);
    // The stepson takes his layer from the man's, 3 + 1 = 4, and joins the family line with him.
    EXPECT_EQ(w1->WhatLayer, 4);
}

TEST(FamilyManagerTest, DivorceSplitsSavingsChildrenAndAffection) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    me->PeoClass = PeoClass_yes;
    w.SetPlayer(me);
    PeopleInfo* wife = w.Make(true, 38);
    FamilyManager::JieHun(me, wife);
    std::vector<PeopleInfo*> kids;
    for (int i = 0; i < 4; ++i) {
        PeopleInfo* k = w.Make(i % 2 == 1, 10 - i);
        k->PeoClass = PeoClass_yes;
        PeopleWorld::Parent(k, me, wife);
        kids.push_back(k);
    }
    // The savings of both are pooled and halved in whole yuan: (1001 + 0) / 2 gives 500 for each.
    me->SetInitDeposit(1001);
    wife->SetInitDeposit(0);
    FamilyManager::LiHun(me, wife);
    // the odd yuan is lost
    EXPECT_EQ(me->Deposit(), 500);
    EXPECT_EQ(wife->Deposit(), 500);
    EXPECT_EQ(me->Spouse(), nullptr);
    // The former spouse is kept as a plain friend, which is why there is still an affection value
    // to read on either side. It must be deeply negative, between -999 and -600 for the player.
    EXPECT_EQ(*wife->friendlist.Find(me->PeoPleID), PeoPleGuanXi_friend);
    EXPECT_LE(me->GetCofById(wife->PeoPleID), -600);
    EXPECT_GE(me->GetCofById(wife->PeoPleID), -999);
    EXPECT_LE(wife->GetCofById(me->PeoPleID), -600);
    // positions 0 and 2 go one way, 1 and 3 the other
    bool firstStays = std::find(me->childrenList.begin(), me->childrenList.end(), kids[0]->PeoPleID) !=
                      me->childrenList.end();
    // Which half stays is read from the first child, so the test accepts either outcome. If child
    // 0 stays, so does child 2, while 1 and 3 go to the wife; if child 0 leaves, the halves swap.
    for (size_t i = 0; i < 4; ++i) {
        bool stays = (i % 2 == 0) == firstStays;
        auto& mine = me->childrenList;
        auto& hers = wife->childrenList;
        // Counting instead of searching also catches a child entered twice. Each child must be in
        // exactly one of the two lists, and those who go with the wife lose the family-line mark.
        EXPECT_EQ(std::count(mine.begin(), mine.end(), kids[i]->PeoPleID), stays ? 1 : 0);
        EXPECT_EQ(std::count(hers.begin(), hers.end(), kids[i]->PeoPleID), stays ? 0 : 1);
        EXPECT_EQ(kids[i]->PeoClass, stays ? PeoClass_yes : PeoClass_no);
    }
}

// Contrasts the forced forms with the ordinary ones: a forced divorce or break-up cuts the tie
// completely and takes the partner out of play through IsActive, whereas a plain break-up leaves a
// friendship behind.
TEST(FamilyManagerTest, ForcedDivorceAndBreakUpLeaveTheGame) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    w.SetPlayer(me);
    PeopleInfo* wife = w.Make(true, 38);
    FamilyManager::JieHun(me, wife);
    PeopleInfo* alive = w.Make(false, 5);
    PeopleInfo* dead = w.Make(false, 7);
    PeopleWorld::Parent(alive, me, wife);
    PeopleWorld::Parent(dead, me, wife);
    // The death has to come before the divorce, because the two sons are treated differently: the
    // living one loses his link to the mother, the dead one keeps it.
    dead->SetDead(w.gdm->Day);
    FamilyManager::ForceLiHun(me, wife);
    EXPECT_FALSE(wife->IsActive);
    EXPECT_EQ(me->Spouse(), nullptr);
    EXPECT_TRUE(alive->motheridlist.empty());
    EXPECT_EQ(dead->Mother(), wife);
    PeopleInfo* lover = w.Make(true, 30);
    FamilyManager::QingLv(me, lover);
    FamilyManager::FenShou(me, lover);
    EXPECT_EQ(*me->friendlist.Find(lover->PeoPleID), PeoPleGuanXi_friend);
    // The pair are already plain friends at this point, so the forced form must work on a
    // friendship too and clear the entry from both lists.
    FamilyManager::FocreFenShou(me, lover);
    EXPECT_TRUE(me->friendlist.empty());
    EXPECT_TRUE(lover->friendlist.empty());
    EXPECT_FALSE(lover->IsActive);
}

// The adopter is a single woman, so the child is linked to her as mother and the father list stays
// empty. The child joins the family line one layer below her, 2 + 1 = 3.
TEST(FamilyManagerTest, AdoptionWithoutSpouse) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(true, 40);
    me->PeoClass = PeoClass_yes;
    me->WhatLayer = 2;
    w.SetPlayer(me);
    PeopleInfo* kid = w.Make(false, 3);
    FamilyManager::Adpot(me, kid);
    EXPECT_EQ(kid->Mother(), me);
    EXPECT_TRUE(kid->fatheridlist.empty());
    EXPECT_EQ(kid->PeoClass, PeoClass_yes);
    EXPECT_EQ(kid->WhatLayer, 3);
}

TEST(FamilyManagerTest, InheritanceGivesBackTheFamilyLineMark) {
    PeopleWorld w;
    PeopleInfo* dad = w.Make(false, 70);
    dad->PeoClass = PeoClass_yes;
    PeopleInfo* me = w.Make(false, 45);
    PeopleWorld::Parent(me, dad, nullptr);
    w.SetPlayer(me);
    PeopleInfo* son = w.Make(false, 20);
    son->PeoClass = PeoClass_yes;
    PeopleWorld::Parent(son, me, nullptr);
    // The player is dead before the role passes to the son, as in an inheritance.
    me->SetDead(w.gdm->Day);
    w.fm->ChangeSelfInfoKey(son);
    EXPECT_EQ(w.fm->SelfInfo, son);
    EXPECT_EQ(son->PeoClass, PeoClass_yes_player);
    // The old player drops from the player mark to the ordinary family-line mark and does not lose
    // it altogether. The count below makes sure that one person at most holds the player mark, and
    // that someone does.
    EXPECT_EQ(me->PeoClass, PeoClass_yes);
    EXPECT_EQ(w.fm->fatherInfo, me);
    int players = 0;
    w.pm->ForEach([&](PeopleInfo* p) { players += p->PeoClass == PeoClass_yes_player; });
    EXPECT_EQ(players, 1);
}

TEST(FamilyManagerTest, StaminaAndSavingsGuards) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 30);
    w.SetPlayer(me);
    me->SetInitDeposit(-5);
    // A price of 0 is affordable even with savings of -5, while a price of 1 is not.
    EXPECT_TRUE(w.fm->SelfDespotIsEnough(0, true));
    EXPECT_FALSE(w.fm->SelfDespotIsEnough(1, false));
    w.fm->SetTiLi(500);
    // Stamina is capped at 300 from above but has no floor at zero: 300 - 400 leaves -100. The
    // start of a year refills it to 300 from there and clears the counter.
    EXPECT_EQ(w.fm->GetTili(), 300);
    w.fm->AddTiLi(-400);
    EXPECT_EQ(w.fm->GetTili(), -100);
    w.fm->TiliCount = 3;
    w.fm->YearBeginEvent();
    EXPECT_EQ(w.fm->GetTili(), 300);
    EXPECT_EQ(w.fm->TiliCount, 0);
}

TEST(FamilyManagerTest, BirthRateTable) {
    struct Case {
        int age;
        float woman, man;
    } cases[] = {
        {17, 0, 0},          {18, 0.45f, 0.45f},      {50, 0.45f, 0.45f},    {51, 0.0994f, 0.45f},
        {60, 0.094f, 0.45f}, {71, 0.0874f, 0.0993f},  {100, 0.07f, 0.0792f}, {150, 0.04f, 0.0446f},
        {200, 0.01f, 0.01f}, {220, 0.01f, 0.01f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FamilyManager::GetPeoBirthRate(c.age, true), c.woman, 1e-4) << c.age;
        EXPECT_NEAR(FamilyManager::GetPeoBirthRate(c.age, false), c.man, 1e-4) << c.age;
    }
}

// The rate of a pair is the product of the two single rates, so 0.45 x 0.45 = 0.2025 at 25. One
// partner under 18, or the gene on one side, brings the whole product to zero.
TEST(FamilyManagerTest, TwoBirthRateTable) {
    PeopleWorld w;
    struct Case {
        int womanAge, manAge;
        bool infertile;
        float want;
    } cases[] = {
        {25, 25, false, 0.2025f},
        {51, 40, false, 0.0994f * 0.45f},
        {17, 40, false, 0},
        {30, 30, true, 0},
        {60, 80, false, 0.094f * 0.093077f},
    };
    for (const auto& c : cases) {
        PeopleInfo* a = w.Make(true, c.womanAge);
        PeopleInfo* b = w.Make(false, c.manAge);
        if (c.infertile) b->AddGeneInfo(std::make_unique<GeneInfo>(gene_buyunbuxu));
        EXPECT_NEAR(FamilyManager::GetTwoBirthRate(b, a, w.gdm->Day), c.want, 1e-4);
    }
}

TEST(FamilyManagerTest, IntimacyNeedsAnAdultCoupleAndNoPregnancy) {
    PeopleWorld w;
    PeopleInfo* m1 = w.Make(false, 30);
    PeopleInfo* m2 = w.Make(false, 30);
    PeopleInfo* girl = w.Make(true, 17);
    PeopleInfo* woman = w.Make(true, 30);
    // This is a copy, not a reference, so it stays at the present state while the calls below use
    // the global generator.
    eng::RandomGen before = eng::Random::Global();
    EXPECT_FALSE(FamilyManager::Qinmi(m1, m2, w.gdm->Day, true));
    EXPECT_FALSE(FamilyManager::Qinmi(m1, girl, w.gdm->Day, true));
    woman->HuaiYunTime = w.gdm->Day + 5;
    EXPECT_FALSE(FamilyManager::Qinmi(woman, m1, w.gdm->Day, true));
    // none of these drew a number
    EXPECT_EQ(before.NextU32(), eng::Random::Global().NextU32());
    woman->HuaiYunTime = 0;
    int got = 0;
    for (int i = 0; i < 400; ++i) {
        // A pregnant woman is refused, so without the reset every try after the first success
        // would fail.
        woman->ResetHuaiYun();
        if (FamilyManager::Qinmi(m1, woman, w.gdm->Day, false)) {
            ++got;
            EXPECT_GE(woman->HuaiYunTime, w.gdm->Day + 1);
            EXPECT_LE(woman->HuaiYunTime, w.gdm->Day + 360);
            EXPECT_EQ(woman->HuaiYunId, m1->PeoPleID);
        }
    }
    // At 0.45 x 0.45 = 0.2025 a try, 400 tries give about 81 pregnancies with a standard deviation
    // near 8. The limits lie five or more deviations away on either side.
    EXPECT_GT(got, 40);
    EXPECT_LT(got, 130);
}

TEST(FamilyManagerTest, WeddingCostTable) {
    PeopleWorld w;
    struct Case {
        bool playerFemale;
        int playerAge, npcAge;
        int64_t savings;
        int64_t caili, cost;
    } cases[] = {
        // two jobless 18-year-olds
        {false, 18, 18, 0, 128000, 155000},
        // a female player's savings count for nothing
        {true, 18, 18, 500000000, 128000, 155000},
        // a male player's savings add at most 1,000,000
        {false, 18, 18, 100000000, 1128000, 1155000},
        {false, 18, 18, 999999999999LL, 1128000, 1155000},
        // every year above 18 adds 6000 for the partner and 5000 for the player
        {false, 20, 19, 0, 128000, 170000},
    };
    // In the rows with two 18-year-olds the cost stays 27000 above the gift: 155000 - 128000 and
    // 1155000 - 1128000. Whatever the savings add to the gift is therefore added to the cost as
    // well.
    for (const auto& c : cases) {
        PeopleInfo* player = w.Make(c.playerFemale, c.playerAge);
        PeopleInfo* npc = w.Make(!c.playerFemale, c.npcAge);
        player->SetInitDeposit(c.savings);
        int64_t caili = 0, cost = 0;
        FamilyManager::GetJieHunCost(npc, player, caili, cost);
        EXPECT_EQ(caili, c.caili) << c.savings;
        EXPECT_EQ(cost, c.cost) << c.savings;
    }
}

TEST(FamilyManagerTest, GeneratedLoverAndSavings) {
    PeopleWorld w;
    PeopleInfo* doc = w.Make(false, 30);
    doc->XueLi = XueLi_boshi;
    int counts[8] = {};
    for (int i = 0; i < 300; ++i) {
        PeopleInfo* p = FamilyManager::GeneralLover(w.gdm->Day, doc);
        EXPECT_TRUE(p->Sex);
        EXPECT_EQ(*doc->friendlist.Find(p->PeoPleID), PeoPleGuanXi_qinglv);
        EXPECT_EQ(*p->friendlist.Find(doc->PeoPleID), PeoPleGuanXi_qinglv);
        EXPECT_GE(p->GetCofById(doc->PeoPleID), 50);
        EXPECT_LT(p->GetCofById(doc->PeoPleID), 80);
        // The age is taken one year ahead, so a partner who is 16 today is still accepted.
        EXPECT_GE(p->Age2(w.gdm->Day + 360), 17);
        EXPECT_TRUE(p->IsFinishLearn);
        if (p->GetGeneInfo(gene_tangshi)) {
            EXPECT_LE(p->GetPeoAttr(PeoAttr_zs), 19);
        }
        counts[p->XueLi]++;
    }
    // For a man with this degree, the partners' education falls only on the values 0, 6 and 7,
    // with 6 the most frequent and 0 the rarest.
    EXPECT_EQ(counts[1] + counts[2] + counts[3] + counts[4] + counts[5], 0);
    EXPECT_GT(counts[6], counts[7]);
    EXPECT_GT(counts[7], counts[0]);
}

TEST(FamilyManagerTest, InitialSavingsUseTheConstantFactor) {
    PeopleWorld w;
    PeopleInfo* kid = w.Make(false, 16);
    FamilyManager::SetInitDespot(kid);
    EXPECT_GE(kid->Deposit(), 10);
    EXPECT_LE(kid->Deposit(), 999);
    // without a wage an adult starts with nothing; the years worked never count
    PeopleInfo* a = w.Make(false, 20);
    PeopleInfo* b = w.Make(false, 45);
    FamilyManager::SetInitDespot(a);
    FamilyManager::SetInitDespot(b);
    EXPECT_EQ(a->Deposit(), 0);
    EXPECT_EQ(b->Deposit(), 0);
    a->workinfo->WorkId = WorkType_chushi;
    b->workinfo->WorkId = WorkType_chushi;
    // Stops here if the job pays nothing, as two empty accounts would make the comparison of
    // savings below meaningless.
    ASSERT_GT(a->GetWages(), 0);
    eng::Random::InitState(5);
    FamilyManager::SetInitDespot(a);
    // The same seed is set before each call, so both persons get the same random share. Ages 20
    // and 45 must then give equal savings, which shows that the years worked play no part.
    eng::Random::InitState(5);
    FamilyManager::SetInitDespot(b);
    EXPECT_GT(a->Deposit(), 0);
    EXPECT_EQ(a->Deposit(), b->Deposit());
    EXPECT_EQ(a->Deposit() % 100, 0);
    // 16 x trunc(q x wage) x 9 / 100, with q at most 0.45
    EXPECT_LE(a->Deposit(), 16 * static_cast<int64_t>(0.45f * a->GetWages()) * 9 / 100 * 100);
}

TEST(FamilyManagerTest, NewGameThroughTheDataHolderReplacesTheFamily) {
    PeopleWorld w;
    w.gdm->NewGame();
    PeopleInfo* first = w.fm->SelfInfo;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(w.gdm->Day, PeopleWorld::kStartDay);
    EXPECT_LT(first->dateofBirth, w.gdm->Day);
    // The player starts the game less than a year old or just one: born between 1 and 360 days
    // before the start day.
    EXPECT_GE(first->dateofBirth, w.gdm->Day - 360);
    EXPECT_EQ(w.pm->GetPeopleInfo(w.fm->rootinfoKey)->PeoClass, PeoClass_yes);
    // a reroll starts the ids again and forgets the first family
    w.pm->PrepareData(w.gdm->Day);
    w.gdm->NewGame();
    EXPECT_EQ(w.fm->rootinfoKey, 1);
    EXPECT_EQ(w.fm->SelfInfo->PeoClass, PeoClass_yes_player);
    EXPECT_EQ(w.fm->GetShengWang(), 0);
    // Entries left in the relation cache would be keyed by ids that the new family uses again,
    // starting from 1.
    EXPECT_TRUE(w.pm->playerguanxidict.empty());
}
