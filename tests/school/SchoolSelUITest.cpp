// The school choice and the major picker without a window: the lines, the
// title and score, who pays, the enrolment and what it counts and writes.
#include <gtest/gtest.h>

#include <string>

#include "SchoolScreensWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "school/SchoolSelUI.h"
#include "school/SchoolUI.h"
#include "school/ZhuanYeSelUI.h"
#include "support/ScriptedRandom.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "support/LaidOutScreen.h"

using schooltest::SchoolScreensWorld;

namespace {
// A world with the choice screen, the major picker and the school screen plugged in, and a player
// with two living parents. A test first gives the person a school past with Graduate, then calls
// Show, taps an offer with DateCellClick and answers the question in the shared message box. Each
// Choice starts from fresh deposits, records and counters.
struct Choice : SchoolScreensWorld {
    testsupport::LaidOutScreen<SchoolSelUI> sel{"schoolsel"};
    testsupport::LaidOutScreen<ZhuanYeSelUI> picker{"zhuanyesel"};
    testsupport::LaidOutScreen<SchoolUI> school{"school"};
    PopBoxUI* box = nullptr;
    PeopleInfo* father = nullptr;
    PeopleInfo* mother = nullptr;
    explicit Choice(int age = 12) : SchoolScreensWorld(age) {
        gm->RegisterScreen(ScreenId_SchoolSelUI, &sel);
        gm->RegisterScreen(ScreenId_ZhuanYeSelUI, &picker);
        gm->RegisterScreen(ScreenId_SchoolUI, &school);
        // Borrowed from the game manager, so it is valid only as long as gm is.
        box = gm->PopBoxUI();
        father = Make(false, age + 30);
        mother = Make(true, age + 28);
        player->SetFather(father);
        player->SetMother(mother);
        // Run after the parents are linked; tests that add a child call it again once the child is
        // linked too.
        gdm->PeopleM()->PrepareData(gdm->Day);
    }
    // The manager holds pointers to the screens above, and those members are destroyed before the
    // base destructor runs. Resetting gm here lets it go while they still exist; the base's own
    // reset then finds an empty pointer.
    ~Choice() { gm.reset(); }
    // The player finished the given school with this score.
    void Finished(int schoolid, int score, int full) { Graduate(player, schoolid, score, full); }
    // The person finished the given school (and every level below) with this score.
    static void Graduate(PeopleInfo* p, int schoolid, int score, int full, int zhuanye = 0, int kemu = 0) {
        // Education is first set to the level below the school, and FinishSchool at the end raises
        // it by one: 305 gives 3 here and 4 afterwards. The scores are stored after enrolment and
        // before finishing, so that the finished record carries them.
        p->XueLi = static_cast<XueLiType>(schoolid / 100);
        Enrol(p, schoolid, p->dateofBirth + 3000, 11, zhuanye);
        SchoolInfo* s = p->GetSchoolInfo();
        // The branch is chosen on the enrolled record, as FenKe works on the subjects being
        // taught; 0 means no choice is made.
        if (kemu) s->FenKe(kemu);
        s->SetKaoSiFenShu(score);
        s->SetKaoSiTotalFenShu(full);
        s->FinishSchool(p);
    }
    // Returns a pointer into the screen's own list, or null when the school is not on offer. Look
    // it up after Show, because each showing draws new offers.
    SchoolInfo* Offer(const std::string& name) {
        for (auto& o : sel.offers)
            if (o->GetName() == name) return o.get();
        return nullptr;
    }
    SchoolInfo* Offer(int id) {
        for (auto& o : sel.offers)
            if (o->SchoolType == id) return o.get();
        return nullptr;
    }
    const std::string& Toast() { return gm->LogUI()->desText; }
};
}  // namespace

TEST(SchoolSelUI, TheEntranceLineRefusesAScoreBelowItAndTakesOneThatReachesIt) {
    // One point below the line of 195 and exactly on it: 194 is refused, while 195 counts as
    // reached.
    for (int score : {194, 195}) {
        SCOPED_TRACE(score);
        Choice c;
        c.Finished(102, score, 300);
        ASSERT_EQ(c.player->XueLi, XueLi_xiaoxue);
        c.sel.Show(c.player);
        EXPECT_EQ(c.sel.scoreStr, LgManager::GetKeyValue(254, eng::Format("{0}/300", score)));
        SchoolInfo* yiyun = c.Offer("逸云中学");
        ASSERT_NE(yiyun, nullptr);
        ASSERT_EQ(yiyun->GetFSX(), 195);
        EXPECT_EQ(c.sel.ReachesLine(yiyun), score >= 195);
        // A refusal shows only the toast and never opens the box. An accepted tap opens the
        // question with the school's name and fee, and nothing is paid until a button is pressed.
        c.sel.DateCellClick(yiyun, 0);
        if (score < 195) {
            EXPECT_EQ(c.Toast(), LgManager::GetLgById(255));
            EXPECT_FALSE(c.box->IsShowIng());
        } else {
            ASSERT_TRUE(c.box->IsShowIng());
            EXPECT_EQ(c.box->destext, eng::Format(LgManager::GetLgById(31), "逸云中学",
                                                  CommonData::MoneySplit(yiyun->GetXueFei())));
        }
    }
}

TEST(SchoolSelUI, TitlesAndNoScoreLineBeforeAnyGraduation) {
    // With no school finished, the next level is kindergarten, so there is no earlier score to
    // show and the offers have no entrance line.
    Choice c(3);
    c.sel.Show(c.player);
    EXPECT_EQ(c.sel.titleStr, LgManager::GetLgById(90) + "\n(幼儿园)");
    EXPECT_EQ(c.sel.scoreStr, "");
    for (auto& o : c.sel.offers) EXPECT_EQ(o->GetFSX(), 0) << o->GetName();
    EXPECT_EQ(c.sel.offers.size(), 7u);  // the noble school too
    PeopleInfo* child = c.Make(true, 6);
    // Setting the education directly is enough to make primary school the next level. Showing the
    // same screen for another person also switches the title to the wording for a child.
    child->XueLi = XueLi_youeryuan;
    c.sel.Show(child);
    EXPECT_EQ(c.sel.titleStr, eng::Format("为子女「{0}」择校\n(小学)", child->GetName()));
    // A tap on an empty row does nothing.
    c.sel.DateCellClick(nullptr, 0);
    EXPECT_FALSE(c.box->IsShowIng());
}

TEST(SchoolSelUI, EveryShowingDrawsNewOffers) {
    Choice c(3);
    c.sel.Show(c.player);
    std::vector<int> seeds;
    for (auto& o : c.sel.offers) seeds.push_back(o->Seed);
    c.sel.Show(c.player);
    std::vector<int> again;
    for (auto& o : c.sel.offers) again.push_back(o->Seed);
    // Seeds are compared because the school ids may well be the same both times. The world starts
    // the random generator from a fixed state, so the outcome repeats on every run.
    EXPECT_NE(seeds, again);
}

TEST(SchoolSelUI, WhoPaysForThePlayer) {
    struct Case {
        const char* name;
        bool fatherAlive, motherAlive;
        int64_t fatherMoney, motherMoney;
        int result;  // 0: enrolled by a parent, 1: the box stays
        const char* toast;
        // A payer of 0 means nobody pays: then the toast is checked and the player must not be
        // enrolled. Otherwise the fee must leave exactly one parent's deposit.
        int payer;  // 1 father, 2 mother
    } cases[] = {
        {"father short, mother rich", true, true, 10, 1000000, 1, "", 2},
        {"father rich", true, true, 1000000, 1000000, 1, "", 1},
        {"both dead", false, false, 1000000, 1000000, 1, "父母早已不在你身边!", 0},
        {"one alive, both short", true, false, 10, 10, 1, "父母存款不足", 0},
    };
    // The father is tried first: when both parents are rich only he pays, and the mother pays when
    // he is short.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Choice c(3);
        c.father->SetInitDeposit(k.fatherMoney);
        c.mother->SetInitDeposit(k.motherMoney);
        if (!k.fatherAlive) c.father->DateOfDead = c.gdm->Day - 10;
        if (!k.motherAlive) c.mother->DateOfDead = c.gdm->Day - 10;
        c.sel.Show(c.player);
        SchoolInfo* offer = c.Offer(SchoolType_yey_5);
        ASSERT_NE(offer, nullptr);
        // Kept in a variable because the deposits are checked against it after the enrolment.
        const int64_t fee = offer->GetXueFei();
        c.sel.DateCellClick(offer, 0);
        ASSERT_TRUE(c.box->IsShowIng());
        // For the player, button 0 asks the parents to pay, button 1 uses the player's own savings
        // and button 2 cancels.
        c.box->BtnClickEvent(0);
        EXPECT_TRUE(c.box->IsShowIng());  // the congratulation, or the same question
        if (k.payer) {
            EXPECT_EQ(c.box->destext, eng::Format(LgManager::GetLgById(40), offer->GetName()));
            EXPECT_EQ(c.player->GetSchoolInfo()->SchoolType, SchoolType_yey_5);
            EXPECT_EQ(c.father->Deposit(), k.fatherMoney - (k.payer == 1 ? fee : 0));
            EXPECT_EQ(c.mother->Deposit(), k.motherMoney - (k.payer == 2 ? fee : 0));
        } else {
            EXPECT_EQ(c.Toast(), k.toast);
            // Position 0 means the text still starts with the question, so the player can pick
            // another way to pay.
            EXPECT_EQ(c.box->destext.find("你是否打算就读"), 0u);
            EXPECT_FALSE(c.player->IsStudent());
        }
    }
}

TEST(SchoolSelUI, ThePlayerPaysAloneAndEachParentIsTouchedByItsOwnDraw) {
    Choice c(3);
    c.player->SetInitDeposit(100000);
    c.sel.Show(c.player);
    SchoolInfo* offer = c.Offer(SchoolType_yey_2);
    const int64_t fee = offer->GetXueFei();
    // Read before the enrolment, since the test checks only how much each parent's value grows.
    const int64_t f0 = c.father->GetCofById(c.player->PeoPleID), m0 = c.mother->GetCofById(c.player->PeoPleID);
    c.sel.DateCellClick(offer, 0);
    {
        // The father takes the first draw, 6, and the mother the second, 9. Left being 0 shows
        // that both scripted values were used, and the braces end the script before the later
        // clicks.
        testsupport::ScriptedRandom draws({6, 9});
        // The handler is called directly to see its result: 1 keeps the box up, here for the
        // congratulation, and 0 lets it close, as cancel does below.
        EXPECT_EQ(c.sel.CellBoxClick(1), 1);
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(c.player->Deposit(), 100000 - fee);
    EXPECT_EQ(c.father->GetCofById(c.player->PeoPleID), f0 + 6);
    EXPECT_EQ(c.mother->GetCofById(c.player->PeoPleID), m0 + 9);
    EXPECT_TRUE(c.player->IsStudent());
    // The life log and the congratulation's button, which opens the school screen.
    EXPECT_EQ(c.gdm->RecordM()->recordStrList.back().showtext,
              eng::Format(LgManager::GetLgById(62), offer->GetName(), CommonData::MoneySplit(fee), 3));
    c.box->BtnClickEvent(0);
    EXPECT_FALSE(c.sel.IsShowIng());
    EXPECT_TRUE(c.school.IsShowIng());
    // Too little money: the box stays.
    Choice poor(3);
    poor.sel.Show(poor.player);
    poor.sel.DateCellClick(poor.Offer(SchoolType_yey_2), 0);
    // This world's player was given no deposit, so the fee cannot be met and the question stays
    // open.
    EXPECT_EQ(poor.sel.CellBoxClick(1), 1);
    EXPECT_EQ(poor.Toast(), LgManager::GetLgById(39));
    EXPECT_EQ(poor.sel.CellBoxClick(2), 0);  // cancel
}

TEST(SchoolSelUI, AChildIsPaidFromThePlayersSavingsOnly) {
    Choice c(30);
    PeopleInfo* child = c.Make(false, 6);
    child->XueLi = XueLi_youeryuan;
    child->SetFather(c.player);
    // The link is made in both directions, child to father and father to child, before the people
    // data is prepared again.
    c.player->AddChildren(child);
    c.gdm->PeopleM()->PrepareData(c.gdm->Day);
    int closed = 0;
    c.sel.Show(child);
    // Attached after Show, because showing the screen drops any earlier callback.
    c.sel.onCloseEvent = [&](int) { ++closed; };
    SchoolInfo* offer = c.Offer(SchoolType_xiaoxue_3);
    const int64_t fee = offer->GetXueFei();
    c.father->SetInitDeposit(100000000);  // the player's parents never pay for a child
    c.sel.DateCellClick(offer, 0);
    ASSERT_TRUE(c.box->IsShowIng());
    EXPECT_EQ(c.box->destext, eng::Format(LgManager::GetLgById(92), child->GetName(), offer->GetName(),
                                          CommonData::MoneySplit(fee)));
    EXPECT_EQ(c.box->funcBtn[0].text, LgManager::GetLgById(27));
    // For a child there is no choice of payer, so the middle button is switched off and only pay
    // and cancel remain.
    EXPECT_FALSE(c.box->funcBtn[1].active);
    EXPECT_EQ(c.box->funcBtn[2].text, LgManager::GetLgById(28));
    c.box->BtnClickEvent(0);
    EXPECT_EQ(c.Toast(), LgManager::GetLgById(39));
    EXPECT_TRUE(c.box->IsShowIng());
    // Five more than the fee, so a remainder of exactly 5 proves that the fee was taken once. The
    // refused click left the question open, and the same button now succeeds.
    c.player->SetInitDeposit(fee + 5);
    // Today's task is made when missing, so the count is read first and the check looks for one
    // more.
    const int64_t tasks = c.TaskCount(task_childgotoschool);
    c.box->BtnClickEvent(0);
    // Unlike the player's own enrolment, a child's ends without a congratulation: box and choice
    // screen both close, and the callback runs once.
    EXPECT_FALSE(c.box->IsShowIng());
    EXPECT_FALSE(c.sel.IsShowIng());
    EXPECT_EQ(c.player->Deposit(), 5);
    EXPECT_EQ(child->GetSchoolInfo()->SchoolType, SchoolType_xiaoxue_3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(c.TaskCount(task_childgotoschool), tasks + 1);
    EXPECT_EQ(c.gdm->RecordM()->recordStrList.back().showtext,
              eng::Format(LgManager::GetLgById(89), child->GetName(), offer->GetName(), CommonData::MoneySplit(fee)));
}

TEST(SchoolSelUI, TaViLoUniversityAsksForAMajorAndCountsItsAchievement) {
    // Both rounds take the same path but differ in wording, button and counters. The player is 18
    // in the first; in the second the player is 40 and the child is 18.
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "child");
        Choice c(player ? 18 : 40);
        PeopleInfo* who = c.player;
        if (!player) {
            who = c.Make(false, 18);
            who->SetFather(c.player);
            c.player->AddChildren(who);
            c.gdm->PeopleM()->PrepareData(c.gdm->Day);
        }
        Choice::Graduate(who, 305, 750, 750, 0, KeMuType_like);
        c.player->SetInitDeposit(1000000000);
        c.sel.Show(who);
        SchoolInfo* tavilo = c.Offer(SchoolType_benke_13);
        ASSERT_NE(tavilo, nullptr);
        EXPECT_EQ(tavilo->GetName(), "TaViLo大学");
        c.sel.DateCellClick(tavilo, 0);
        // A university tap opens the picker first; the question about the fee has to wait until a
        // major is chosen.
        EXPECT_FALSE(c.box->IsShowIng());
        ASSERT_TRUE(c.picker.IsShowIng());
        EXPECT_EQ(c.picker.nameStr, "<TaViLo大学 --- 理科专业列表> ");
        // Science is offered all 19 majors, the number the manager lists for KeMuType_all, while
        // arts gets 11.
        ASSERT_EQ(c.picker.rows.size(), 19u);
        SchoolLearnInfo* major = c.picker.rows[4].get();
        // Copied before the tap, so the later checks do not depend on the picker's rows staying
        // alive.
        const int type = major->LearnType;
        c.picker.DateCellClick(major, 0);
        EXPECT_FALSE(c.picker.IsShowIng());
        EXPECT_TRUE(c.picker.onCellCilckEvent);  // stays attached
        EXPECT_EQ(c.sel.selzhuanye, type);
        ASSERT_TRUE(c.box->IsShowIng());
        const std::string fee = CommonData::MoneySplit(tavilo->GetXueFei());
        const std::string m = SchoolManager::GetSchoolActivityTempInfo(type).name;
        EXPECT_EQ(c.box->destext, player ? eng::Format(LgManager::GetLgById(260), "TaViLo大学", fee, m)
                                         : eng::Format(LgManager::GetLgById(261), who->GetName(), "TaViLo大学", fee, m));
        // All three counters are read before paying. The player's enrolment raises only the first
        // achievement; a child's raises the child achievement and the daily task.
        const int64_t mine = c.gdm->ChengJiuM()->GetCurProcess(ChengJiu_tavilodaxue_benke);
        const int64_t kids = c.gdm->ChengJiuM()->GetCurProcess(ChengJiu_child_tavilodaxue_benke);
        const int64_t tasks = c.TaskCount(task_childgotoschool);
        // The player pays from savings with button 1, while a child's question has its pay button
        // at 0. Either way the money comes from the player's deposit.
        c.box->BtnClickEvent(player ? 1 : 0);
        EXPECT_EQ(who->GetSchoolInfo()->SchoolType, SchoolType_benke_13);
        EXPECT_EQ(who->GetSchoolInfo()->GetZhuanYe(), type);
        EXPECT_EQ(c.gdm->ChengJiuM()->GetCurProcess(ChengJiu_tavilodaxue_benke), mine + (player ? 1 : 0));
        EXPECT_EQ(c.gdm->ChengJiuM()->GetCurProcess(ChengJiu_child_tavilodaxue_benke), kids + (player ? 0 : 1));
        EXPECT_EQ(c.TaskCount(task_childgotoschool), tasks + (player ? 0 : 1));
        if (player) {
            EXPECT_NE(c.gdm->RecordM()->recordStrList.back().showtext.find("就读时间「4年」！"), std::string::npos);
        }
    }
}

TEST(SchoolSelUI, ArtsListsElevenMajorsAndBackPicksNone) {
    Choice c(18);
    Choice::Graduate(c.player, 305, 700, 750, 0, KeMuType_wenke);
    c.sel.Show(c.player);
    c.sel.DateCellClick(c.Offer(SchoolType_benke_0), 0);
    ASSERT_TRUE(c.picker.IsShowIng());
    EXPECT_EQ(c.picker.rows.size(), 11u);
    EXPECT_NE(c.picker.nameStr.find("文科"), std::string::npos);
    c.picker.BackClick();
    EXPECT_FALSE(c.picker.IsShowIng());
    // With no major picked the question is never asked, and the choice screen stays up for another
    // school.
    EXPECT_EQ(c.sel.selzhuanye, 0);
    EXPECT_FALSE(c.box->IsShowIng());
    EXPECT_TRUE(c.sel.IsShowIng());
}

TEST(SchoolSelUI, AMasterEnrolmentKeepsTheUniversityMajorWithoutAPicker) {
    Choice c(40);
    PeopleInfo* child = c.Make(true, 22);
    child->SetFather(c.player);
    c.player->AddChildren(child);
    c.gdm->PeopleM()->PrepareData(c.gdm->Day);
    // The major is handed over with the university enrolment, so the finished record already holds
    // it when the master's offers are shown.
    Choice::Graduate(child, 405, 450, 450, Learn_zy_jisuanji);
    ASSERT_EQ(child->GetSchoolInfo()->GetZhuanYe(), Learn_zy_jisuanji);
    c.player->SetInitDeposit(1000000000);
    c.sel.Show(child);
    SchoolInfo* offer = c.Offer(SchoolType_shuosi_3);
    c.sel.DateCellClick(offer, 0);
    EXPECT_FALSE(c.picker.IsShowIng());
    ASSERT_TRUE(c.box->IsShowIng());
    // The question uses the plain text for a child, without naming a major, because none was asked
    // for.
    EXPECT_EQ(c.box->destext, eng::Format(LgManager::GetLgById(92), child->GetName(), offer->GetName(),
                                          CommonData::MoneySplit(offer->GetXueFei())));
    c.box->BtnClickEvent(0);
    EXPECT_EQ(child->GetSchoolInfo()->SchoolType, SchoolType_shuosi_3);
    EXPECT_EQ(child->GetSchoolInfo()->GetZhuanYe(), Learn_zy_jisuanji);
}

TEST(SchoolSelUI, AWorldClassSchoolWithoutAFeeEnrolsFree) {
    Choice c(18);
    Choice::Graduate(c.player, 305, 750, 750, 0, KeMuType_like);
    c.sel.Show(c.player);
    SchoolInfo* free = nullptr;
    // Takes the last offer without a fee; the assertion below stops the test if there is none.
    for (auto& o : c.sel.offers)
        if (o->GetXueFei() == 0) free = o.get();
    ASSERT_NE(free, nullptr);
    // With both deposits at 0 the parents can still pay a fee of 0, so having no money must not
    // count as being short.
    c.father->SetInitDeposit(0);
    c.mother->SetInitDeposit(0);
    // Sets the chosen offer and major by hand and asks the question directly, which skips the list
    // and the picker.
    c.sel.selDateInfo = free;
    c.sel.selzhuanye = Learn_zy_jisuanji;
    c.sel.XunWenEvent();
    EXPECT_EQ(c.sel.CellBoxClick(0), 1);
    EXPECT_EQ(c.box->destext, eng::Format(LgManager::GetLgById(40), free->GetName()));
    EXPECT_EQ(c.player->GetSchoolInfo()->SchoolType, free->SchoolType);
}

TEST(SchoolSelUI, BackHidesWithoutTheCallback) {
    Choice c(3);
    int closed = 0;
    c.sel.Show(c.player);
    c.sel.onCloseEvent = [&](int) { ++closed; };
    // Going back hides the screen without running the callback, which elsewhere fires after a
    // child's enrolment, so the caller is not told of a choice that was never made.
    c.sel.BackClick();
    EXPECT_FALSE(c.sel.IsShowIng());
    EXPECT_EQ(closed, 0);
    // A new showing drops the last callback.
    c.sel.Show(c.player);
    // An empty callback tests as false; a leftover one would report to whoever opened the screen
    // before.
    EXPECT_FALSE(c.sel.onCloseEvent);
}
