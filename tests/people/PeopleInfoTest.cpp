/*
 * Checks what a single person record stores and answers: attribute and savings bounds, ages,
 * parent and child lists, affection, friendships, houses and names. Some tests need only a bare
 * PeopleInfo, while those with relatives make several persons in a PeopleWorld. Relatives are held
 * as integer ids and looked up when asked for, so a list may contain an id that no longer leads to
 * a person. The kinship lists also write a title into TempChengHu of persons they visit, which the
 * tests read back after the call.
 */
#include <gtest/gtest.h>

#include "PeopleWorld.h"
#include "core/CommonData.h"
#include "names/PeopleName.h"
#include "people/TianFuManager.h"

TEST(PeopleInfoTest, DefaultRecordIsBlankAndInactive) {
    PeopleInfo p;
    EXPECT_EQ(p.PeoPleID, -1);
    EXPECT_EQ(p.NameStr, "");
    for (int i = 0; i < PeoAttr_count; ++i) EXPECT_EQ(p.GetPeoAttr(static_cast<PeoAttr>(i)), 0);
    EXPECT_EQ(p.Deposit(), 0);
    EXPECT_EQ(p.GetLearnLevel(), 0);
    EXPECT_FALSE(p.IsActive);
    EXPECT_EQ(p.PeoClass, PeoClass_no);
    EXPECT_EQ(p.TempChengHu, type_null);
}

// The cap works on one side only: 300 is stored as 255, while -5 stays -5. Adding obeys the same
// cap, so 250 + 10 gives 255 rather than 260.
TEST(PeopleInfoTest, AttributesCapAt255WithoutFloor) {
    PeopleInfo p;
    p.SetPeoAttr(PeoAttr_qs, 300);
    EXPECT_EQ(p.GetPeoAttr(PeoAttr_qs), 255);
    p.SetPeoAttr(PeoAttr_qs, -5);
    EXPECT_EQ(p.GetPeoAttr(PeoAttr_qs), -5);
    p.SetPeoAttr(PeoAttr_zs, 250);
    p.AddPeoAttr(PeoAttr_zs, 10);
    EXPECT_EQ(p.GetPeoAttr(PeoAttr_zs), 255);
    // PeoAttr_count is one past the last attribute, so writing it must be harmless and reading it
    // gives 0, not the 77.
    p.SetPeoAttr(PeoAttr_count, 77);
    EXPECT_EQ(p.GetPeoAttr(PeoAttr_count), 0);
}

// Savings stop at the bound a save holds, so a save of the richest game
// still opens and two fortunes still add up without overflow.
TEST(PeopleInfoTest, SavingsStopAtTheirBound) {
    constexpr int64_t L = CommonData::MoneyLimit;
    struct Case {
        int64_t start, add, after;
    };
    const Case cases[] = {
        {5, -12, -7},                 // ordinary sums are exact
        {L - 1, 1, L},                // up to the bound
        {L - 1, 2, L},                // and no further
        {L, INT64_MAX, L},            // whatever is added
        {-L, INT64_MIN, -L},          // debts likewise
        {-L, L, 0},
    };
    for (const Case& c : cases) {
        PeopleInfo p;
        p.SetInitDeposit(c.start);
        // Adding INT64_MAX to L would overflow a plain signed sum, which is undefined in C++, so
        // the bound has to be applied without forming that sum.
        p.AddMoney(c.add);
        EXPECT_EQ(p.Deposit(), c.after) << c.start << " + " << c.add;
    }
}

TEST(PeopleInfoTest, AgeFreezesAtDeathAndIsZeroBeforeBirth) {
    PeopleInfo p;
    p.dateofBirth = 1000;
    EXPECT_EQ(p.Age2(1000), 0);
    EXPECT_EQ(p.Age2(1359), 0);
    EXPECT_EQ(p.Age2(1360), 1);
    EXPECT_EQ(p.Age2(500), 0);
    // Death comes 40 years of 360 days and 5 days after birth, so the age asked for at 90 years
    // still reads 40.
    p.SetDead(1000 + 40 * 360 + 5);
    EXPECT_EQ(p.Age2(1000 + 90 * 360), 40);
    // The result is a signed distance in days from the birthday: the tenth falls on day 1000 +
    // 3600 = 4600, so 4600 gives 0, 4601 gives 1 and 4599 gives -1.
    EXPECT_EQ(p.GetTargetAgeDay(1000 + 10 * 360, 10), 0);
    EXPECT_EQ(p.GetTargetAgeDay(1000 + 10 * 360 + 1, 10), 1);
    EXPECT_EQ(p.GetTargetAgeDay(1000 + 10 * 360 - 1, 10), -1);
}

TEST(PeopleInfoTest, BirthDaySetterDrawsExpectedDeathLoadDoesNot) {
    eng::Random::InitState(7);
    PeopleInfo p;
    p.SetDateOfBirth(5000);
    int first = p.DateOfYuJiDead;
    // The drawn day lies between 20 years and one day and 121 years after birth, as 7201 = 20 *
    // 360 + 1 and 43560 = 121 * 360.
    EXPECT_GE(first, 5000 + 7201);
    EXPECT_LE(first, 5000 + 43560);
    p.SetDateOfBirth(5000);
    // a second setting draws again (the stream has moved on)
    eng::Random::InitState(7);
    PeopleInfo q;
    q.SetDateOfBirth(5000);
    EXPECT_EQ(q.DateOfYuJiDead, first);
}

TEST(PeopleInfoTest, StudyLevelTable) {
    PeopleWorld w;
    struct Case {
        int iq, jk, xq, xueba;
        float want;
    } cases[] = {
        {0, 0, 0, 0, 0.6f},
        {255, 255, 255, 0, 1.2f},
        {255, 255, 255, 99, 1.4f},
        {-300, 0, 0, 0, 0.1f},
    };
    for (const auto& c : cases) {
        PeopleInfo* p = w.Make(false, 10);
        p->SetPeoAttr(PeoAttr_zs, c.iq);
        p->SetPeoAttr(PeoAttr_jk, c.jk);
        p->SetPeoAttr(PeoAttr_xq, c.xq);
        if (c.xueba) {
            auto t = std::make_unique<TianFuInfo>(tianfu_xueba);
            t->SetTianFuLvl(c.xueba);
            // The person takes ownership, so the level is set before the move leaves t empty.
            p->AddTianFuInfo(std::move(t));
        }
        EXPECT_NEAR(p->GetStudyLevel(), c.want, 1e-5) << c.iq << " " << c.xueba;
    }
}

TEST(PeopleInfoTest, SetDeadClearsPregnancyAndNanny) {
    PeopleWorld w;
    PeopleInfo* p = w.Make(true, 30);
    PeopleInfo* h = w.Make(false, 30);
    p->HuaiYunEvent(h, w.gdm->Day + 10);
    p->BaoMuType = BaoMuType_gaoji;
    p->SetDead(w.gdm->Day);
    EXPECT_FALSE(p->IsHuaiYun());
    EXPECT_EQ(p->HuaiYunId, 0);
    EXPECT_EQ(p->BaoMuType, BaoMuType_null);
    EXPECT_EQ(p->GetPeoAttr(PeoAttr_jk), 0);
    EXPECT_TRUE(p->IsDead());
    EXPECT_FALSE(PeopleInfo::IsCanUse(p));
    EXPECT_FALSE(PeopleInfo::IsCanUse(nullptr));
}

TEST(PeopleInfoTest, ParentListsKeepTheCurrentParentLast) {
    PeopleWorld w;
    PeopleInfo* c = w.Make(false, 5);
    PeopleInfo* a = w.Make(false, 40);
    PeopleInfo* b = w.Make(false, 41);
    c->SetFather(a);
    c->SetFather(b);
    c->SetFather(a);
    // Setting a again moves his id to the end instead of adding it twice, because Father reads
    // only the last id.
    EXPECT_EQ(c->fatheridlist, (std::vector<int32_t>{b->PeoPleID, a->PeoPleID}));
    EXPECT_EQ(c->Father(), a);
    // a last id that does not resolve gives none, even when an earlier one does
    c->fatheridlist.push_back(9999);
    EXPECT_EQ(c->Father(), nullptr);
    // RemoveParent takes the father list first
    PeopleInfo* d = w.Make(false, 3);
    d->fatheridlist = {a->PeoPleID};
    d->motheridlist = {a->PeoPleID};
    d->RemoveParent(a->PeoPleID);
    EXPECT_TRUE(d->fatheridlist.empty());
    EXPECT_EQ(d->motheridlist.size(), 1u);
}

TEST(PeopleInfoTest, ParentListLeavesDeadOutButStampsBoth) {
    PeopleWorld w;
    PeopleInfo* c = w.Make(false, 5);
    PeopleInfo* f = w.Make(false, 40);
    PeopleInfo* m = w.Make(true, 40);
    PeopleWorld::Parent(c, f, m);
    f->SetDead(w.gdm->Day);
    // Cleared so that the type_b seen below can come only from GetParentList.
    f->TempChengHu = type_null;
    std::vector<CellDataInfo*> list;
    c->GetParentList(list, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], m);
    EXPECT_EQ(f->TempChengHu, type_b);
    EXPECT_EQ(m->TempChengHu, type_m);
}

TEST(PeopleInfoTest, ChildrenSortByBirthThenIdAndUnresolvedSortLast) {
    PeopleWorld w;
    PeopleInfo* mum = w.Make(true, 40);
    PeopleInfo* late = w.MakeBorn(false, 5000);
    PeopleInfo* early = w.MakeBorn(true, 4000);
    PeopleInfo* twinA = w.MakeBorn(false, 4500);
    PeopleInfo* twinB = w.MakeBorn(false, 4500);
    mum->AddChildren(late);
    mum->AddChildren(twinB);
    mum->AddChildren(early);
    mum->AddChildren(twinA);
    mum->AddChildren(early);  // already there: no change
    // Birth days 4000, 4500, 4500 and 5000 give the order. twinB was added before twinA, so the
    // tie is not settled by the order of adding.
    EXPECT_EQ(mum->childrenList, (std::vector<int32_t>{early->PeoPleID, twinA->PeoPleID, twinB->PeoPleID,
                                                       late->PeoPleID}));
    // a child that left the game before a reload: its id no longer resolves
    mum->childrenList.insert(mum->childrenList.begin(), 777);
    mum->childrenList.insert(mum->childrenList.begin(), 555);
    // Both planted ids sit at the front here, so the sort has to carry them behind the four
    // children who resolve.
    mum->SortChildren();
    EXPECT_EQ(mum->childrenList, (std::vector<int32_t>{early->PeoPleID, twinA->PeoPleID, twinB->PeoPleID,
                                                       late->PeoPleID, 555, 777}));
    std::vector<CellDataInfo*> kids;
    // Six ids are stored, but only the four that resolve are counted.
    EXPECT_EQ(mum->GetChildrenList(kids, false), 4);
    EXPECT_EQ(mum->GetChildNum(false), 4);
}

TEST(PeopleInfoTest, ChildrenAndSpousesAndAffection) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 50);
    PeopleInfo* son = w.Make(false, 25);
    PeopleInfo* wife = w.Make(true, 24);
    PeopleWorld::Parent(son, me, nullptr);
    PeopleWorld::Marry(son, wife);
    std::vector<CellDataInfo*> list;
    me->GetChildrenAndSpouceList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], wife);
    EXPECT_EQ(wife->TempChengHu, type_cq);

    EXPECT_EQ(me->GetCofById(42), 0);
    me->AddCof(42, 5);
    EXPECT_EQ(me->GetCofById(42), 5);
    me->SetCof(43, 100);
    me->AddCof(43, -700);
    EXPECT_EQ(me->GetCofById(43), -600);

    me->ChangePeoPleGuanXi(wife, PeoPleGuanXi_friend);
    // The second call turns the friendship into a love affair under the same id, so a single
    // DelFriend later empties the list.
    me->ChangePeoPleGuanXi(wife, PeoPleGuanXi_qinglv);
    std::vector<CellDataInfo*> lovers;
    EXPECT_EQ(me->GetLoversList(lovers), 1);
    me->SetCof(wife->PeoPleID, 9);
    me->DelFriend(wife->PeoPleID);
    EXPECT_TRUE(me->friendlist.empty());
    EXPECT_EQ(me->GetCofById(wife->PeoPleID), 9);
}

TEST(PeopleInfoTest, SaveMapsKeepInsertionOrder) {
    PeopleWorld w;
    PeopleInfo* p = w.Make(false, 30);
    // The ids are in no sorted order, so a container ordered by key would start with 1, 2, 3 and
    // fail.
    const int ids[] = {90, 3, 57, 12, 1, 88, 40, 41, 7, 66, 2, 99, 15, 31, 8};
    for (int id : ids) p->SetCof(id, id * 10);
    for (int id : ids) p->ChangePeoPleGuanXi(id, PeoPleGuanXi_friend);
    std::vector<int> got;
    for (auto& it : p->coflist) got.push_back(it.first);
    EXPECT_EQ(got, std::vector<int>(std::begin(ids), std::end(ids)));
    got.clear();
    for (auto& it : p->friendlist) got.push_back(it.first);
    EXPECT_EQ(got, std::vector<int>(std::begin(ids), std::end(ids)));
    for (int id : ids) EXPECT_EQ(p->GetCofById(id), id * 10);
}

TEST(PeopleInfoTest, HousesPassToTheHeir) {
    PeopleWorld w;
    PeopleInfo* a = w.Make(false, 60);
    PeopleInfo* b = w.Make(false, 30);
    b->AddHouse(5);
    a->AddHouse(1);
    a->AddHouse(2);
    a->JiChengBuDongChan(b);
    // The heir's own house 5 stays in front and the others follow in their order, while the
    // giver's list is emptied so that no house has two owners.
    EXPECT_EQ(b->houseList, (std::vector<int32_t>{5, 1, 2}));
    EXPECT_EQ(a->GetHouseNum(), 0);
}

TEST(PeopleInfoTest, NameUsesTypedNameWhenSet) {
    PeopleWorld w;
    PeopleInfo* p = w.Make(true, 20);
    p->SurnameId = 0;
    p->NameId = 0;
    std::string table = p->GetName();
    EXPECT_EQ(table, PeopleName::GetSurName(0) + PeopleName::GetName(true, 0));
    p->NameStr = "小红";
    // The typed name replaces only the given name; the surname still comes from the table.
    EXPECT_EQ(p->GetName(), PeopleName::GetSurName(0) + "小红");
}
