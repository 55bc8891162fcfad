/*
 * Runs the daily and yearly rules of persons and checks what they leave behind: estates, deaths,
 * love and marriage, births, wages, schooling and the year-end account. A typical test makes
 * persons in a PeopleWorld, links them, names the player, and then calls one rule directly or a
 * whole day through the manager. The rules depend on shared state that must be set before the
 * call: the static rule days on PeopleManager, the day counter in gdm, the relatives worked out by
 * Prepare and the IsStopAddEvent flag. Rules driven by chance are repeated many times and compared
 * with ranges.
 */
#include <gtest/gtest.h>

#include "PeopleWorld.h"
#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "events/AdultSelfEvent.h"
#include "events/MotherBornChildNanChanEvent.h"
#include "events/MotherBornChildNormalEvent.h"
#include "events/SelfBornChildNormalEvent.h"
#include "events/NpcBirthdayEvent.h"
#include "events/PlayerBirthdayEvent.h"
#include "events/TipsEvent.h"
#include "events/ZhouSuiSelfEvent.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/YearEndJieSuanEvent.h"
#include "economy/WorkInfo.h"
#include "people/GeneInfo.h"
#include "people/TianFuInfo.h"
#include "school/SchoolInfo.h"

namespace {

// Kills the person today and settles the estate. The deposit is read first because DeadHandle
// moves the money out and leaves 0 behind.
int64_t Estate(PeopleWorld& w, PeopleInfo* dead) {
    int64_t d = dead->Deposit();
    dead->SetDead(w.gdm->Day);
    dead->DeadHandle(w.gdm->Day, DeathType_laoshi);
    return d;
}

// Searches from the back, so the newest tip wins even when events of other kinds were queued after
// it. With no tip the result is empty, and a search for a title in it fails.
std::string LastTips(GameEventManager* gem) {
    for (auto it = gem->gameEventList.rbegin(); it != gem->gameEventList.rend(); ++it)
        if (auto* t = dynamic_cast<TipsEvent*>(it->get())) return t->tipsstr;
    return "";
}

}  // namespace

TEST(PeopleRulesTest, EstateOfAWidowerToThreeChildren) {
    PeopleWorld w;
    PeopleInfo* dad = w.Make(false, 80);
    PeopleInfo* mum = w.Make(true, 79);
    PeopleWorld::Marry(dad, mum);
    mum->SetDead(w.gdm->Day - 100);
    PeopleInfo* a = w.Make(false, 50);
    PeopleInfo* me = w.Make(false, 48);
    PeopleInfo* c = w.Make(true, 45);
    for (PeopleInfo* k : {a, me, c}) PeopleWorld::Parent(k, dad, mum);
    w.SetPlayer(me);
    me->SetInitDeposit(0);
    dad->SetInitDeposit(1000000);
    // The affection that counts is the one the dead person held for the player, not the other way
    // round.
    dad->SetCof(me->PeoPleID, 30);
    Estate(w, dad);
    EXPECT_EQ(a->Deposit(), 333333);
    EXPECT_EQ(c->Deposit(), 333333);
    // Each of the three shares is 1000000 / 3 = 333333, rounded down. The player gets 30 percent
    // of his, 333333 * 30 / 100 = 99999, while the others take theirs whole.
    EXPECT_EQ(me->Deposit(), 99999);
    EXPECT_EQ(dad->Deposit(), 0);
    std::string text = LastTips(w.gem);
    EXPECT_NE(text.find("爸爸 " + dad->GetName()), std::string::npos);
    EXPECT_NE(text.find(CommonData::MoneySplit(1000000)), std::string::npos);
    EXPECT_NE(text.find(CommonData::MoneySplit(99999)), std::string::npos);
}

TEST(PeopleRulesTest, PlayerShareOfAnEstateIsExact) {
    struct Case {
        int64_t estate, cof, want;
    } cases[] = {
        {1000000, 100, 1000000},  {1000000, 500, 1000000},   {1000000, 0, 100000},
        {1000000, -80, 100000},   {1000000, 10, 100000},     {333333, 30, 99999},
        {123456789, 100, 123456789}, {123456789, 30, 37037036}, {123456789, 1000, 123456789},
        {-5000, 50, -2500},       {9000000000000000000LL, 100, 9000000000000000000LL},
    };
    // The affection serves as a percentage held between 10 and 100: -80 and 0 both give a tenth,
    // 500 gives the whole. Fractions are dropped, as in 123456789 * 30 / 100 = 37037036. The last
    // row would overflow 64 bits if it were multiplied by 100 first, and debts are shared by the
    // same rule.
    for (const auto& c : cases) EXPECT_EQ(PeopleInfo::PlayerEstateShare(c.estate, c.cof), c.want) << c.estate;

    // the widow's share of her husband's large estate comes out whole
    PeopleWorld w;
    PeopleInfo* me = w.Make(true, 60);
    PeopleInfo* husband = w.Make(false, 62);
    PeopleWorld::Marry(me, husband);
    w.SetPlayer(me);
    me->SetInitDeposit(0);
    husband->SetInitDeposit(123456789);
    husband->SetCof(me->PeoPleID, 100);
    Estate(w, husband);
    // A float keeps about seven digits and would turn this sum into 123456792, so the share must
    // not pass through one.
    EXPECT_EQ(me->Deposit(), 123456789);
    EXPECT_NE(LastTips(w.gem).find("丈夫 "), std::string::npos);
}

TEST(PeopleRulesTest, EstateGoesToTheLivingSpouseThenParents) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 30);
    PeopleInfo* sis = w.Make(true, 32);
    PeopleInfo* dad = w.Make(false, 60);
    PeopleWorld::Parent(me, dad, nullptr);
    PeopleWorld::Parent(sis, dad, nullptr);
    w.SetPlayer(me);
    PeopleInfo* brotherInLaw = w.Make(false, 33);
    PeopleWorld::Marry(sis, brotherInLaw);
    // Run once all links are made, since the notice takes the sister's title from what is cached
    // here.
    w.Prepare();
    sis->SetInitDeposit(5000);
    brotherInLaw->SetInitDeposit(0);
    Estate(w, sis);
    EXPECT_EQ(brotherInLaw->Deposit(), 5000);
    // the notice still comes, under her cached title, with nothing for the player
    std::string text = LastTips(w.gem);
    EXPECT_NE(text.find("姐姐 " + sis->GetName()), std::string::npos);

    // a dead son without spouse or children: his living parent inherits
    PeopleInfo* son = w.Make(false, 5);
    PeopleWorld::Parent(son, me, nullptr);
    son->SetInitDeposit(400);
    son->SetCof(me->PeoPleID, 100);
    me->SetInitDeposit(0);
    Estate(w, son);
    EXPECT_EQ(me->Deposit(), 400);
    EXPECT_NE(LastTips(w.gem).find("儿子 "), std::string::npos);

    // an outsider with no living heir takes the money out of the game, silently
    int before = w.gem->GetGameEventListSize();
    PeopleInfo* stranger = w.Make(false, 70);
    stranger->SetInitDeposit(777);
    Estate(w, stranger);
    EXPECT_EQ(stranger->Deposit(), 0);
    EXPECT_EQ(w.gem->GetGameEventListSize(), before);
}

TEST(PeopleRulesTest, PlayerDeathNoticeStopsEvents) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 150);
    w.SetPlayer(me);
    // Old age takes 50 to 99 points, as the next test shows, so 10 points make the death certain
    // in a single call.
    me->SetPeoAttr(PeoAttr_jk, 10);
    me->DateOfYuJiDead = w.gdm->Day - 1;
    TimeInfo t = w.Today();
    // The old-age check waits for this day of the year, so it is set to today.
    PeopleManager::deadday = t.yearday;
    me->DailySettlement(t);
    EXPECT_TRUE(me->IsDead());
    EXPECT_TRUE(w.gem->IsStopAddEvent);
    // The single event is the death notice itself: it gets into the queue although the player's
    // death turns further events off.
    ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
    EXPECT_NE(LastTips(w.gem).find("享年150岁"), std::string::npos);
}

TEST(PeopleRulesTest, OldAgeDamageLeavesTheSurvivorToTheRestOfTheDay) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    w.SetPlayer(me);
    PeopleInfo* old = w.Make(false, 90);
    // The manager's pass on year day 1 fills this flag, but here only the person's own settlement
    // is called.
    old->TempIsAdult = true;
    old->SetPeoAttr(PeoAttr_jk, 255);
    old->DateOfYuJiDead = w.gdm->Day - 1;
    TimeInfo t = w.Today();
    PeopleManager::deadday = t.yearday;
    old->DailySettlement(t);
    EXPECT_FALSE(old->IsDead());
    // Starting from 255, one call leaves 156 to 205, so the person is hurt but lives.
    EXPECT_GE(old->GetPeoAttr(PeoAttr_jk), 255 - 99);
    EXPECT_LE(old->GetPeoAttr(PeoAttr_jk), 255 - 50);
}

TEST(PeopleRulesTest, NoRuleRunsAfterADeathInChildbirth) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    w.SetPlayer(me);
    TimeInfo t = w.Today();
    int deaths = 0, lives = 0;
    // Death in childbirth is a matter of chance, so mothers are made until both outcomes were seen
    // twice, with 3000 as the limit.
    for (int i = 0; i < 3000 && (deaths < 2 || lives < 2); ++i) {
        PeopleInfo* mum = w.Make(true, 30);
        PeopleInfo* dad = w.Make(false, 30);
        PeopleWorld::Marry(mum, dad);
        mum->HuaiYunEvent(dad, t.totalDay - 270);
        // Put in 100 days ago for 50 days, she is overdue for release, so a release step that runs
        // will free her today.
        mum->EnterXiaoHeiWu(t.totalDay - 100, 50);
        mum->DailySettlement(t);
        EXPECT_FALSE(mum->IsHuaiYun());
        if (mum->IsDead()) {
            ++deaths;
            // the release step did not run for the dead mother
            EXPECT_TRUE(mum->IsEnterXiaoHeiWu());
        } else {
            ++lives;
            EXPECT_FALSE(mum->IsEnterXiaoHeiWu());
        }
    }
    EXPECT_GE(deaths, 2);
    EXPECT_GE(lives, 2);
}

TEST(PeopleRulesTest, AMarriedPersonWithALivingSpouseNeverMarriesALover) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 60);
    w.SetPlayer(me);
    PeopleInfo* a = w.Make(false, 45);
    PeopleInfo* b = w.Make(true, 45);
    FamilyManager::JieHun(a, b);
    PeopleInfo* lover = w.Make(true, 40);
    FamilyManager::QingLv(a, lover);
    TimeInfo t = w.Today();
    // marryday is compared with the day of the month, unlike deadday, which is a day of the year.
    PeopleManager::marryday = t.day;
    // The rule is driven by chance; 3000 calls give a forbidden marriage ample room to show up.
    for (int i = 0; i < 3000; ++i) a->Check_Lover(t);
    EXPECT_EQ(a->Spouse(), b);
    EXPECT_EQ(lover->Spouse(), nullptr);
    // once the spouse is dead the lover can be married
    b->SetDead(t.totalDay);
    for (int i = 0; i < 3000 && lover->Spouse() == nullptr; ++i) a->Check_Lover(t);
    EXPECT_EQ(lover->Spouse(), a);
    EXPECT_EQ(a->Spouse(), lover);
}

TEST(PeopleRulesTest, SingleAdultsFindGeneratedLovers) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 60);
    w.SetPlayer(me);
    TimeInfo t = w.Today();
    PeopleManager::loverday = t.day;
    PeopleInfo* p = w.Make(true, 25);
    int tries = 0;
    while (tries < 5000) {
        ++tries;
        if (p->Check_Lover(t)) break;
    }
    std::vector<CellDataInfo*> lovers;
    ASSERT_EQ(p->GetLoversList(lovers), 1);
    auto* l = static_cast<PeopleInfo*>(lovers[0]);
    // The partner is of the opposite sex: p was made with true, so the lover has false.
    EXPECT_FALSE(l->Sex);
    // one with a lover gets no second one from the rule
    for (int i = 0; i < 2000; ++i) p->Check_Lover(t);
    lovers.clear();
    EXPECT_EQ(p->GetLoversList(lovers), 1);
}

TEST(PeopleRulesTest, PersonsBornDuringTheDayJoinAfterThePass) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    w.SetPlayer(me);
    PeopleInfo* mum = w.Make(true, 30);
    PeopleInfo* dad = w.Make(false, 30);
    PeopleWorld::Marry(mum, dad);
    mum->HuaiYunEvent(dad, w.gdm->Day - 270);
    int before = w.pm->Count();
    // A baby born in the middle of the pass goes to newpeopleList, so that the list being walked
    // does not change under the loop, and joins afterwards. The empty list and the cleared
    // IsUpdateIng show that the merge was done.
    w.pm->DailySettlement(w.Today());
    EXPECT_EQ(w.pm->Count(), before + 1);
    EXPECT_TRUE(w.pm->newpeopleList.empty());
    EXPECT_FALSE(w.pm->IsUpdateIng);
    std::vector<CellDataInfo*> kids;
    mum->GetChildrenList(kids, false);
    ASSERT_EQ(kids.size(), 1u);
    auto* baby = static_cast<PeopleInfo*>(kids[0]);
    EXPECT_EQ(baby->dateofBirth, w.gdm->Day);
    EXPECT_EQ(baby->Mother(), mum);
    EXPECT_EQ(baby->Father(), dad);
    EXPECT_GE(baby->GetPeoAttr(PeoAttr_jk), 60);
    EXPECT_LE(baby->GetPeoAttr(PeoAttr_jk), 199);
    int last = 0;
    w.pm->ForEach([&](PeopleInfo* p) {
        // Ids must rise along the walk, so the newborn has to come after everyone already there.
        EXPECT_GT(p->PeoPleID, last);
        last = p->PeoPleID;
    });
}

TEST(PeopleRulesTest, YearDayOneDrawsTheDaysEvenWithoutAPlayer) {
    PeopleWorld w;
    PeopleInfo* a = w.Make(false, 17, 100);
    // Day 2030 * 360 is year day 360, so 359 days earlier is year day 1, when the pass draws the
    // rule days.
    w.gdm->Day = 2030 * 360 - 359;
    w.pm->DailySettlement(w.Today());
    EXPECT_GE(PeopleManager::marryday, 1);
    EXPECT_LE(PeopleManager::marryday, 30);
    EXPECT_GE(PeopleManager::yiwaiDay, 2);
    EXPECT_LE(PeopleManager::yiwaiDay, 358);
    // Without a player there are no relations to record, yet the flags below are still set for
    // this person.
    EXPECT_TRUE(w.pm->playerguanxidict.empty());
    EXPECT_TRUE(a->TempIsCanHuaiYun);
    EXPECT_TRUE(a->TempIsAdult);
}

TEST(PeopleRulesTest, YearEndRentAndLovers) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    w.SetPlayer(me);
    for (int i = 0; i < 3; ++i) PeopleWorld::Parent(w.Make(i == 1, 5 + i), me, nullptr);
    PeopleInfo* deadKid = w.Make(false, 1);
    PeopleWorld::Parent(deadKid, me, nullptr);
    deadKid->SetDead(w.gdm->Day);
    std::string text;
    int64_t total = 0;
    ASSERT_TRUE(w.pm->BuildYearEndAccount(text, total));
    EXPECT_NE(text.find(LgManager::GetKeyValue(283, CommonData::MoneySplit(36600))), std::string::npos) << text;

    // a dead lover costs nothing any more; a living one does
    PeopleInfo* deadLover = w.Make(true, 38);
    FamilyManager::QingLv(me, deadLover);
    deadLover->SetDead(w.gdm->Day);
    std::string text2;
    ASSERT_TRUE(w.pm->BuildYearEndAccount(text2, total));
    EXPECT_EQ(text2.find("女朋友开销"), std::string::npos) << text2;
    PeopleInfo* lover = w.Make(true, 38);
    FamilyManager::QingLv(me, lover);
    ASSERT_TRUE(w.pm->BuildYearEndAccount(text2, total));
    EXPECT_NE(text2.find("女朋友开销"), std::string::npos) << text2;
    // a house means no rent
    me->AddHouse(1);
    ASSERT_TRUE(w.pm->BuildYearEndAccount(text2, total));
    // The earlier text did contain the rent line, so this also holds only if each call replaces
    // the text instead of appending to it.
    EXPECT_EQ(text2.find(LgManager::GetLgById(283)), std::string::npos);
}

TEST(PeopleRulesTest, YearEndOwnExpensesOfAJoblessMan) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 30);
    me->AddHouse(1);
    w.SetPlayer(me);
    // Expenses are drawn at random, so the bounds are checked 200 times. The total is negative for
    // a loss, hence the minus sign: 6000 to 9500, in steps of 100.
    for (int i = 0; i < 200; ++i) {
        std::string text;
        int64_t total = 0;
        ASSERT_TRUE(w.pm->BuildYearEndAccount(text, total));
        EXPECT_LE(-total, 9500);
        EXPECT_GE(-total, 6000);
        EXPECT_EQ((-total) % 100, 0);
    }
    // a young player without industries gets no account
    PeopleInfo* kid = w.Make(false, 18);
    w.SetPlayer(kid);
    std::string text;
    int64_t total = 0;
    EXPECT_FALSE(w.pm->BuildYearEndAccount(text, total));
}

TEST(PeopleRulesTest, YearEndEventIsQueuedForcedOnDay360) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 30);
    w.SetPlayer(me);
    // Ordinary events are turned away while this flag is set, so finding the account in the queue
    // shows that it was forced in.
    w.gem->IsStopAddEvent = true;
    w.gdm->Day = 2022 * 360;
    w.pm->DailySettlement(w.Today());
    bool found = false;
    for (auto& e : w.gem->gameEventList) found = found || dynamic_cast<YearEndJieSuanEvent*>(e.get());
    EXPECT_TRUE(found);
}

TEST(PeopleRulesTest, HeredityGivesChildrenTalentsAndGenes) {
    PeopleWorld w;
    PeopleInfo* mum = w.Make(true, 30);
    PeopleInfo* dad = w.Make(false, 30);
    dad->AddGeneInfo(std::make_unique<GeneInfo>(gene_tangshi));
    auto t = std::make_unique<TianFuInfo>(tianfu_weiqi);
    t->SetTianFuLvl(99);
    dad->AddTianFuInfo(std::move(t));
    int withGene = 0, withTalent = 0;
    // Over 300 births the expected counts are 150 and 180, with standard deviations of about 9.
    // The limits lie more than four deviations away, so chance alone hardly ever breaks them.
    for (int i = 0; i < 300; ++i) {
        PeopleInfo* c = mum->DirBirthChild(dad, w.gdm->Day);
        if (c->GetGeneInfo(gene_tangshi)) {
            ++withGene;
            EXPECT_LE(c->GetPeoAttr(PeoAttr_zs), 19);
        }
        if (TianFuInfo* ct = c->GetTianFu(tianfu_weiqi)) {
            ++withTalent;
            // The parent's level is 99, so at least 20 levels are lost on the way.
            EXPECT_LE(ct->GetTianFuLvl(), 79);
        }
        EXPECT_LE(c->geneList.size(), 1u);
    }
    // one in two inherit the gene, three in five the talent
    EXPECT_GT(withGene, 110);
    EXPECT_LT(withGene, 190);
    EXPECT_GT(withTalent, 140);
    EXPECT_LT(withTalent, 245);
}

TEST(PeopleRulesTest, YearlySavingsAndRetirement) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 30);
    PeopleInfo* dad = w.Make(false, 60);
    PeopleWorld::Parent(me, dad, nullptr);
    w.SetPlayer(me);
    w.Prepare();
    PeopleWorld::QuietDays();
    PeopleInfo* woman = w.Make(true, 30);
    woman->workinfo->WorkId = WorkType_chushi;
    const int64_t wage = woman->GetWages();
    ASSERT_GT(wage, 0);
    TimeInfo t = CommonData::GetTimeInfo(2022 * 360 - 1);  // year day 359
    ASSERT_EQ(t.yearday, 359);
    for (int i = 0; i < 50; ++i) {
        woman->SetInitDeposit(0);
        woman->Check_Work(t);
        // Twelve monthly savings of 30 to 50 percent of the wage are added at once. Each may lose
        // up to one unit when rounded down, which the -12 allows for. A wage of 1000 would give
        // 3588 to 6000.
        EXPECT_GE(woman->Deposit(), 12 * static_cast<int64_t>(0.3f * wage) - 12);
        EXPECT_LE(woman->Deposit(), 12 * static_cast<int64_t>(0.5f * wage));
    }
    PeopleInfo* jobless = w.Make(false, 30);
    jobless->Check_Work(t);
    EXPECT_EQ(jobless->Deposit(), 0);
    // the player's father retires at 60 with a notice
    dad->workinfo->WorkId = WorkType_chushi;
    TimeInfo today = w.Today();
    PeopleManager::workyearday = today.yearday;
    int before = w.gem->GetGameEventListSize();
    dad->Check_Work(today);
    EXPECT_EQ(dad->workinfo->WorkId, 0);
    ASSERT_EQ(w.gem->GetGameEventListSize(), before + 1);
    EXPECT_NE(LastTips(w.gem).find("爸爸 " + dad->GetName()), std::string::npos);
    // anyone else retires silently
    PeopleInfo* other = w.Make(true, 50);
    other->workinfo->WorkId = WorkType_chushi;
    other->Check_Work(today);
    EXPECT_EQ(other->workinfo->WorkId, 0);
    // Still the one notice from the father: the woman of 50 lost her job without adding another.
    EXPECT_EQ(w.gem->GetGameEventListSize(), before + 1);
}

TEST(PeopleRulesTest, SchoolingOfTheWorld) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 20);
    PeopleInfo* dad = w.Make(false, 50);
    PeopleWorld::Parent(me, dad, nullptr);
    w.SetPlayer(me);
    // a brother who finished senior high with no score at all stops for good
    PeopleInfo* bro = w.Make(false, 18, 30);
    PeopleWorld::Parent(bro, dad, nullptr);
    bro->XueLi = XueLi_gaozhong;
    w.Prepare();
    TimeInfo t = w.Today();
    ASSERT_EQ(t.yearday, 1);
    bro->Check_School(t);
    // This step can go either way, and the outcome is tied to the notice: whoever stops is no
    // student and is reported.
    if (bro->IsFinishLearn) {
        EXPECT_FALSE(bro->IsStudent());
        EXPECT_NE(LastTips(w.gem).find("放弃了学业"), std::string::npos);
    }
    // a child of the world reaching three is placed in a kindergarten
    PeopleInfo* kid = w.MakeBorn(true, t.totalDay - 1080);
    kid->Check_School(t);
    EXPECT_TRUE(kid->IsStudent());
    // Three years are 3 * 360 = 1080 days, so she is due exactly today, and level 1 is the
    // kindergarten.
    EXPECT_EQ(kid->GetSchoolInfo()->GetSchLvl(), 1);
    // one day short of three: nothing yet
    PeopleInfo* younger = w.MakeBorn(true, t.totalDay - 1079);
    younger->Check_School(t);
    EXPECT_FALSE(younger->IsStudent());
    // the player gets the school-age notice on the day he turns three, once
    PeopleInfo* baby = w.MakeBorn(false, t.totalDay - 1080);
    w.SetPlayer(baby);
    int before = w.gem->GetGameEventListSize();
    baby->Check_School(t);
    // The player is told rather than placed, so he is still no student, and the next day brings no
    // second notice.
    EXPECT_EQ(w.gem->GetGameEventListSize(), before + 1);
    baby->Check_School(CommonData::GetTimeInfo(t.totalDay + 1));
    EXPECT_EQ(w.gem->GetGameEventListSize(), before + 1);
    EXPECT_FALSE(baby->IsStudent());
}

namespace {

// The kinds of the events queued by one day of the player's own checks.
std::vector<std::string> PlayerDay(PeopleWorld& w, int day) {
    // Queue and clock are reset first, so the kinds returned belong to this one day.
    w.gem->RemoveAllEvent();
    w.gdm->Day = day;
    TimeInfo t = CommonData::GetTimeInfo(day);
    // only the player's checks; the persons' own rules stay quiet on these days
    w.pm->DailySettlement(t);
    std::vector<std::string> kinds;
    for (auto& e : w.gem->gameEventList) {
        GameEvent* g = e.get();
        // The queue holds base pointers, so the kind is found by casting. Events of kinds not
        // named here are left out, which means an empty result does not prove an empty queue.
        if (dynamic_cast<ZhouSuiSelfEvent*>(g)) kinds.push_back("zhousui");
        else if (dynamic_cast<AdultSelfEvent*>(g)) kinds.push_back("adult");
        else if (dynamic_cast<PlayerBirthdayEvent*>(g)) kinds.push_back("spouse");
        else if (auto* tip = dynamic_cast<TipsEvent*>(g)) {
            if (tip->tipsstr == LgManager::GetEventLgById(201)) kinds.push_back("marry-nag");
            else if (tip->tipsstr == LgManager::GetEventLgById(202)) kinds.push_back("job-nag");
            else kinds.push_back("tips");
        } else if (dynamic_cast<NpcBirthdayEvent*>(g)) kinds.push_back("red-envelope");
    }
    return kinds;
}

}  // namespace

TEST(PeopleRulesTest, PlayerMilestoneBirthdays) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 0);
    me->dateofBirth = 2000 * 360 + 100;  // a birthday far from any year day 1
    w.SetPlayer(me);
    w.gdm->Day = me->dateofBirth;
    using V = std::vector<std::string>;
    const int b = me->dateofBirth;
    EXPECT_EQ(PlayerDay(w, b + 360), V{"zhousui"});
    EXPECT_EQ(PlayerDay(w, b + 18 * 360), V{"adult"});
    EXPECT_EQ(PlayerDay(w, b + 21 * 360), V{"job-nag"});
    EXPECT_EQ(PlayerDay(w, b + 25 * 360), V{"marry-nag"});
    // Milestones belong to the birthday itself; one day later nothing comes.
    EXPECT_EQ(PlayerDay(w, b + 25 * 360 + 1), V{});
    // a spouse who cares celebrates the decade birthdays; a dead one still
    // counts as a spouse for the nag
    PeopleInfo* wife = w.Make(true, 0);
    // Born 200 days after the player's birthday, so that the two decade birthdays never fall on
    // the same day.
    wife->dateofBirth = b + 200;
    PeopleWorld::Marry(me, wife);
    wife->SetCof(me->PeoPleID, 59);
    EXPECT_EQ(PlayerDay(w, b + 30 * 360), V{});
    wife->SetCof(me->PeoPleID, 60);
    // At 59 nothing came and at 60 the party does, so 60 is the lowest affection that counts.
    EXPECT_EQ(PlayerDay(w, b + 30 * 360), V{"spouse"});
    // her own decade birthday brings the red envelope instead
    EXPECT_EQ(PlayerDay(w, b + 200 + 30 * 360), V{"red-envelope"});
    wife->SetDead(b + 34 * 360);
    EXPECT_EQ(PlayerDay(w, b + 35 * 360), V{});
}

TEST(PeopleRulesTest, WhoConceivesByTheMonthlyRule) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 60);
    me->PeoClass = PeoClass_yes;
    w.SetPlayer(me);
    TimeInfo t = w.Today();
    PeopleManager::huaiyunday = t.day;
    struct Case {
        const char* name;
        int age;
        bool widow, outsiders, relative;
        int children;
        bool can;
    } cases[] = {
        {"young wife of the line", 25, false, false, false, 0, true},
        {"of 51", 51, false, false, false, 0, false},
        {"widow", 25, true, false, false, 0, false},
        {"two outsiders", 25, false, true, false, 0, false},
        {"unknown to the player with a child", 25, false, false, false, 1, false},
        {"relative with three children", 25, false, false, true, 3, false},
        {"relative with one child", 25, false, false, true, 1, true},
    };
    for (const auto& c : cases) {
        PeopleInfo* wife = w.Make(true, c.age);
        PeopleInfo* husband = w.Make(false, c.age);
        if (!c.outsiders) husband->PeoClass = PeoClass_yes;
        PeopleWorld::Marry(wife, husband);
        // These ids lead to nobody, which is enough because the rule goes by the number of ids
        // stored.
        for (int i = 0; i < c.children; ++i) wife->childrenList.push_back(10000 + i);
        // Being the player's daughter-in-law raises the number of children allowed: one is no bar
        // here, though it is for a couple the player does not know.
        if (c.relative) PeopleWorld::Parent(husband, me, nullptr);
        if (c.widow) husband->SetDead(t.totalDay - 1);
        w.Prepare();
        // Set again after Prepare so that the rule is due today whatever Prepare left there.
        PeopleManager::huaiyunday = t.day;
        int got = 0;
        for (int i = 0; i < 3000 && got == 0; ++i) {
            // Set before each try, so that a cleared flag cannot be the reason for a refusal.
            wife->TempIsCanHuaiYun = true;
            if (wife->Check_HuaiYun(t)) ++got;
        }
        EXPECT_EQ(got > 0, c.can) << c.name;
        if (got) {
            EXPECT_FALSE(wife->TempIsCanHuaiYun);
            EXPECT_EQ(wife->HuaiYunId, husband->PeoPleID);
        }
    }
}

TEST(PeopleRulesTest, BirthReportsOfThePlayersFamily) {
    PeopleWorld w;
    PeopleInfo* dad = w.Make(false, 50);
    PeopleInfo* mum = w.Make(true, 45);
    PeopleWorld::Marry(dad, mum);
    PeopleInfo* me = w.Make(false, 25);
    PeopleWorld::Parent(me, dad, mum);
    PeopleInfo* wife = w.Make(true, 24);
    PeopleWorld::Marry(me, wife);
    w.SetPlayer(me);
    w.gem->IsStopAddEvent = true;
    // the wife's births pass the stop flag, the mother's do not
    std::vector<PeopleInfo*> kids;
    wife->HuaiYunEvent(me, w.gdm->Day - 270);
    wife->BirthChild(kids, w.gdm->Day);
    mum->HuaiYunEvent(dad, w.gdm->Day - 270);
    std::vector<PeopleInfo*> sibs;
    mum->BirthChild(sibs, w.gdm->Day);
    ASSERT_FALSE(kids.empty());
    ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
    EXPECT_NE(dynamic_cast<SelfBornChildNormalEvent*>(w.gem->gameEventList[0].get()), nullptr);
    EXPECT_EQ(kids[0]->Father(), me);
    EXPECT_EQ(kids[0]->PeoClass, PeoClass_yes);
    w.gem->IsStopAddEvent = false;
    mum->HuaiYunEvent(dad, w.gdm->Day - 270);
    sibs.clear();
    mum->BirthChild(sibs, w.gdm->Day);
    ASSERT_EQ(w.gem->GetGameEventListSize(), 2);
    GameEvent* e = w.gem->gameEventList[1].get();
    EXPECT_TRUE(dynamic_cast<MotherBornChildNormalEvent*>(e) || dynamic_cast<MotherBornChildNanChanEvent*>(e));
}

TEST(PeopleRulesTest, YearEndSpouseSupportAndNannies) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(true, 35);
    me->AddHouse(1);
    PeopleInfo* husband = w.Make(false, 36);
    PeopleWorld::Marry(me, husband);
    w.SetPlayer(me);
    PeopleInfo* kid = w.Make(false, 4);
    PeopleWorld::Parent(kid, me, husband);
    kid->BaoMuType = BaoMuType_chuji;
    std::string text;
    int64_t total = 0;
    ASSERT_TRUE(w.pm->BuildYearEndAccount(text, total));
    // a husband without a wage gives 0, and the line is written all the same
    EXPECT_NE(text.find(LgManager::GetKeyValue(320, CommonData::MoneySplit(0))), std::string::npos) << text;
    EXPECT_EQ(text.find(LgManager::GetLgById(269)), std::string::npos);
    // a junior nanny costs her monthly wage twelve times, unrounded
    const int64_t nanny = DataEnum::GetBaoMuTempInfo(BaoMuType_chuji).moneycost * 12;
    EXPECT_NE(text.find(LgManager::GetKeyValue(318, CommonData::MoneySplit(nanny))), std::string::npos) << text;
    EXPECT_LT(total, -nanny);
    // the lines come in their fixed order and the balance closes the text
    EXPECT_EQ(text.rfind(LgManager::GetKeyValue(273, CommonData::MoneySplit(total))),
              text.size() - LgManager::GetKeyValue(273, CommonData::MoneySplit(total)).size());
    // A missing label gives npos, the largest position, so these lines fail as well when the left
    // label is absent.
    EXPECT_LT(text.find(LgManager::GetLgById(268)), text.find(LgManager::GetLgById(320)));
    EXPECT_LT(text.find(LgManager::GetLgById(270)), text.find(LgManager::GetLgById(318)));
}

TEST(PeopleRulesTest, OnlyThePlayersDaughterBearsTwinsAndTriplets) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 60);
    w.SetPlayer(me);
    PeopleInfo* daughter = w.Make(true, 30);
    PeopleInfo* sister = w.Make(true, 58);
    PeopleInfo* dad = w.Make(false, 85);
    PeopleWorld::Parent(daughter, me, nullptr);
    PeopleWorld::Parent(me, dad, nullptr);
    PeopleWorld::Parent(sister, dad, nullptr);
    PeopleInfo* husband = w.Make(false, 30);
    w.Prepare();
    // Both answers depend on Prepare having sorted the relatives, and the counts below mean
    // nothing without them.
    ASSERT_TRUE(w.pm->IsPlayerChild(daughter));
    ASSERT_TRUE(w.pm->IsPlayerBrother(sister));
    int sizes[4] = {};
    for (int i = 0; i < 1500; ++i) {
        std::vector<PeopleInfo*> kids;
        daughter->HuaiYunEvent(husband, w.gdm->Day - 270);
        daughter->BirthChild(kids, w.gdm->Day);
        ASSERT_GE(kids.size(), 1u);
        ASSERT_LE(kids.size(), 3u);
        sizes[kids.size()]++;
        for (PeopleInfo* k : kids) EXPECT_EQ(k->dateofBirth, w.gdm->Day);
        std::vector<PeopleInfo*> one;
        sister->HuaiYunEvent(husband, w.gdm->Day - 270);
        sister->BirthChild(one, w.gdm->Day);
        EXPECT_EQ(one.size(), 1u);
    }
    EXPECT_GT(sizes[2], 0);
    EXPECT_GT(sizes[3], 0);
    EXPECT_GT(sizes[1], sizes[2] + sizes[3]);
}

TEST(PeopleRulesTest, ReportsAboutAnUnschooledChild) {
    PeopleWorld w;
    PeopleInfo* me = w.Make(false, 40);
    w.SetPlayer(me);
    const int day360 = 2030 * 360;
    struct Case {
        int days;  // age in days on year day 360
        bool report, stop;
    } cases[] = {
        {3600, true, false}, {3959, true, false}, {3960, true, true}, {4319, true, true},
        {4320, false, false}, {5399, false, false}, {5400, true, true}, {5760, false, false},
    };
    // In years of 360 days, the ages 10 and 11 bring a report, 12 and 14 none, 15 one again and 16
    // none. At 11 and 15 the report also stops further events. So 3959 days is still age 10 and
    // 3960 is 11.
    for (const auto& c : cases) {
        PeopleInfo* kid = w.MakeBorn(false, day360 - c.days);
        PeopleWorld::Parent(kid, me, nullptr);
        w.gdm->Day = day360 - 359;
        // The relatives are sorted on year day 1 and the clock is then moved to year day 360, when
        // the report is due.
        w.Prepare();
        w.gdm->Day = day360;
        w.gem->RemoveAllEvent();
        // A row with a stop leaves the flag set, and it would then hold back the report of the
        // next row.
        w.gem->IsStopAddEvent = false;
        kid->Check_School(CommonData::GetTimeInfo(day360));
        EXPECT_EQ(w.gem->GetGameEventListSize(), c.report ? 1 : 0) << c.days;
        EXPECT_EQ(w.gem->IsStopAddEvent, c.stop) << c.days;
        // Ends this child's part, so the next row again has a single living child.
        kid->SetDead(day360);
    }
}
