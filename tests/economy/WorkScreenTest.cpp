// The job screen on the whole game: the market tab with its filters, the
// application, the ad refresh, the five actions of the my-job tab and their
// result boxes, with pictures of both tabs and the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "economy/WorkUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "support/ScriptedRandom.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {

// The offers the list holds (its rows are recycled: only the visible ones are drawn).
int ShownRows(ScroViewList* list) { return static_cast<int>(list->__tempDataInfoList.size()); }

// Starts the game up to the main screen and holds what the tests touch. When the start fails, ui
// and me stay null, so each test first asserts both before it goes on.
struct WorkScreen {
    ShellTestEnv env;
    WorkUI* ui = nullptr;
    PeopleInfo* me = nullptr;

    WorkScreen() {
        if (!env.ToMainScreen()) return;
        ui = env.Root().GetScreen<WorkUI>(ScreenId_WorkUI);
        me = env.Player();
        // Each request on the my-job tab that the tests measure takes 20 stamina, so 300 leaves
        // room for several in one test.
        env.Data()->FamilyM()->SetTiLi(300);
    }
    // The first market offer the player meets, or null.
    WorkInfo* MetOffer() {
        // The false passed to IsFuHe below leaves the boss's favour out of the check: an offer is
        // judged by its other terms alone.
        std::vector<CellDataInfo*> all;
        env.Data()->WorkM()->GetMarketWorkList(all);
        for (CellDataInfo* d : all)
            if (WorkManager::IsFuHe(*static_cast<WorkInfo*>(d), me, false)) return static_cast<WorkInfo*>(d);
        return nullptr;
    }
    WorkInfo* Job() { return me->GetWorkInfo(); }
    // Writes the job record directly, with no application and no check of terms. The fixed seed
    // gives the same terms and wage for a given id and level on each run. The favour is left as it
    // was, so a test that needs a certain favour has to add it itself.
    void GiveJob(int id, int lvl) {
        Job()->WorkId = id;
        Job()->SetLvl(lvl);
        Job()->Seed = 1234567;
        Job()->EntryTime = env.Data()->Day;
    }
    int Stamina() { return static_cast<int>(env.Data()->FamilyM()->tili.GetShowValue()); }
};

}  // namespace

TEST(WorkScreen, FiltersOffShowNothingButTheCountAndAnAdTurnsThemOn) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.me->AddLearnLevel(5000);
    s.ui->Show();
    ASSERT_EQ(s.ui->curindex, WorkNodeType_market);
    EXPECT_TRUE(s.ui->workmarketNode->ActiveSelf());
    EXPECT_FALSE(s.ui->myworknode->ActiveSelf());
    // Both filters start on, so the whole market is listed. 132 is also the number of job ids 1 to
    // 9, 1000 to 1108 and 10000 to 10013 together: 9 + 109 + 14.
    EXPECT_EQ(ShownRows(s.ui->dateScroList), 132);
    std::string count = s.ui->canusezhiweitext->GetText();
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(count.rfind("可用职位: ", 0), 0u) << count;
    EXPECT_NE(count.find("/132"), std::string::npos);
    s.env.T().Frames(1);
    s.env.T().Screenshot("work_market");

    // Each call flips one of the two filters off; with both off no offer passes, met or unmet.
    s.ui->SelWorkState(0);
    s.ui->SelWorkState(1);
    EXPECT_EQ(ShownRows(s.ui->dateScroList), 0);
    // The count describes the market and not the filtered list, so it must not drop to zero with
    // the rows.
    EXPECT_EQ(s.ui->canusezhiweitext->GetText(), count);

    // A failed video leaves the market as it was.
    std::string before = s.env.Data()->WorkM()->Save();
    PalyAdsInfo failed;
    failed.asdState = AdsState_playError;
    // The callback is handed the failure directly, with no video run.
    s.ui->PlayAdsCallBack(failed);
    EXPECT_EQ(s.env.Data()->WorkM()->Save(), before);
    // Still off from the two flips above: a failure must not reset the filters either.
    EXPECT_FALSE(s.ui->canusetog);

    // A watched one draws a new market and turns both filters back on.
    s.ui->RefreshWorkList();
    // The refresh finishes some frames after the call. The flag was just seen to be off, so the
    // wait cannot end before the new market is in.
    s.env.FramesUntil([&] { return s.ui->canusetog; });
    EXPECT_NE(s.env.Data()->WorkM()->Save(), before);
    EXPECT_TRUE(s.ui->canusetog && s.ui->notusetog);
    // The flags and the toggles on screen are separate state, and a refresh has to set both or the
    // screen would show a filter that is not in force.
    EXPECT_TRUE(s.ui->canuseToggle->IsOn() && s.ui->notuseToggle->IsOn());
    EXPECT_EQ(s.env.Toast()->desText, "刷新成功");
    EXPECT_EQ(ShownRows(s.ui->dateScroList), 132);
}

TEST(WorkScreen, ApplyingTakesTheOfferWhichStaysInTheMarket) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.me->AddLearnLevel(5000);
    // The new life's own draws may leave an attribute below every ordinary
    // job's term: high ones make sure some offer is met.
    for (int a = 0; a < PeoAttr_count; ++a) s.me->SetPeoAttr(static_cast<PeoAttr>(a), 200);
    s.ui->Show();
    // Only proves that a met offer exists, so that the filtered list below cannot be empty; the
    // pointer is replaced by the tapped row's offer.
    WorkInfo* offer = s.MetOffer();
    ASSERT_TRUE(offer);
    // Only the offers the player meets, so the first row is one of them; the
    // row is tapped as a player taps it.
    s.ui->notuseToggle->SetIsOn(false);
    ASSERT_GT(ShownRows(s.ui->dateScroList), 0);
    ScroViewCell* first = nullptr;
    // Cells are reused for different rows, so the first row is found by the data it holds now and
    // not by its place in cellList.
    for (ScroViewCell* c : s.ui->dateScroList->cellList)
        if (c->IsUse() && c->CellData == s.ui->dateScroList->__tempDataInfoList.front()) first = c;
    ASSERT_TRUE(first);
    offer = static_cast<WorkInfo*>(first->CellData);
    eng::Button* tap = first->node()->Get<eng::Button>();
    ASSERT_TRUE(tap) << "a market row must take a tap";
    ASSERT_TRUE(tap->Click());
    ASSERT_TRUE(s.env.Box()->IsShowIng());
    EXPECT_NE(s.env.Box()->popBoxInfo.des.find("你是否决定应聘「" + offer->GetName() + "」"), std::string::npos);
    s.env.T().Frames(1);
    s.env.T().Screenshot("work_applybox");
    // Calling the handler directly skips the box's own button handling, so the box has to be
    // hidden by hand afterwards. Answer 0 confirms.
    s.env.Box()->popBoxInfo.onClickEvent(0);
    s.env.Box()->Hide();
    // Id, level and seed together decide the terms and the wage, so all three must come over from
    // the offer; favour and entry day start fresh.
    EXPECT_EQ(s.Job()->WorkId, offer->WorkId);
    EXPECT_EQ(s.Job()->GetLvl(), offer->GetLvl());
    EXPECT_EQ(s.Job()->Seed, offer->Seed);
    EXPECT_EQ(s.Job()->GetCOF(), 0);
    EXPECT_EQ(s.Job()->EntryTime, s.env.Data()->Day);
    EXPECT_EQ(s.ui->curindex, WorkNodeType_self);
    EXPECT_TRUE(s.ui->myworklistnode->ActiveSelf());
    EXPECT_FALSE(s.ui->noworknode->ActiveSelf());
    EXPECT_EQ(s.ui->worknameText->GetText(), s.Job()->GetName());
    std::vector<CellDataInfo*> all;
    s.env.Data()->WorkM()->GetMarketWorkList(all);
    // Compared by pointer: the very same offer object is still listed after the job was taken from
    // it.
    EXPECT_NE(std::find(all.begin(), all.end(), offer), all.end());

    // Holding a job, another application is refused (107).
    s.ui->DateCellClick(offer, 0);
    // The player meets this offer's terms, so the refusal can only come from the job already held.
    EXPECT_EQ(s.env.Toast()->desText, "你已经有工作啦!");
}

TEST(WorkScreen, ARowOfAMarketDrawnAnewOnlyRedrawsTheList) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.ui->Show();
    ScroViewCell* row = nullptr;
    // Any drawn row will do; the loop ends up with the last one in use.
    for (ScroViewCell* c : s.ui->dateScroList->cellList)
        if (c->IsUse() && c->CellData) row = c;
    ASSERT_TRUE(row);
    // A new year's market while the rows still show the old offers.
    s.env.Data()->WorkM()->YearBeginEvent();
    eng::Button* tap = row->node()->Get<eng::Button>();
    ASSERT_TRUE(tap);
    // The row still points to an offer of the former market, so the tap must end in a redraw and
    // not in an application for it.
    ASSERT_TRUE(tap->Click());
    EXPECT_FALSE(s.env.Box()->IsShowIng());
    // A selection kept here would refer to an offer that is no longer in the market.
    EXPECT_EQ(s.ui->selDateInfo, nullptr);
    std::vector<CellDataInfo*> all;
    s.env.Data()->WorkM()->GetMarketWorkList(all);
    for (ScroViewCell* c : s.ui->dateScroList->cellList) {
        if (c->IsUse()) {
            // After the redraw each cell in use must point into the new market; one left with a
            // former offer would fail here.
            EXPECT_NE(std::find(all.begin(), all.end(), c->CellData), all.end());
        }
    }
}

TEST(WorkScreen, AnUnmetOfferIsRefused) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.ui->Show();
    std::vector<CellDataInfo*> all;
    s.env.Data()->WorkM()->GetMarketWorkList(all);
    WorkInfo* unmet = nullptr;
    for (CellDataInfo* d : all)
        if (!WorkManager::IsFuHe(*static_cast<WorkInfo*>(d), s.me, false)) unmet = static_cast<WorkInfo*>(d);
    ASSERT_TRUE(unmet);
    // Called directly because the chosen offer may lie outside the rows that are drawn.
    s.ui->DateCellClick(unmet, 0);
    EXPECT_FALSE(s.env.Box()->IsShowIng());
    EXPECT_EQ(s.env.Toast()->desText, "你不符合该工作要求!");
}

TEST(WorkScreen, WithoutAJobTheActionsAreHiddenAndDoNothing) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.ui->Show();
    s.ui->FuncNodeClick(1);
    EXPECT_TRUE(s.ui->noworknode->ActiveSelf());
    EXPECT_FALSE(s.ui->myworklistnode->ActiveSelf());
    int st = s.Stamina();
    // The action's buttons are hidden with their node, so the event is sent by hand; it has to
    // stop before stamina is taken.
    s.ui->MyWorkEventClick(MyWorkEvent_hardwork);
    EXPECT_EQ(s.Stamina(), st);
    EXPECT_FALSE(s.env.Box()->IsShowIng());
    s.env.T().Frames(1);
    s.env.T().Screenshot("work_nojob");
}

TEST(WorkScreen, PromotionIsRefusedAt99AndGrantedAt100) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.GiveJob(1, 0);
    s.me->AddLearnLevel(1000000);
    for (int a = 0; a < PeoAttr_count; ++a) s.me->SetPeoAttr(static_cast<PeoAttr>(a), 255);
    s.ui->Show();
    s.ui->FuncNodeClick(1);
    // Knowledge and attributes are far above what job 1 asks at level 0 (about 33,200 and 30),
    // which leaves the favour, 99 of 100, as the one term not met.
    s.Job()->AddCOF(99);
    int st = s.Stamina();
    s.ui->MyWorkEventClick(MyWorkEvent_jinsheng);
    // The request is paid for even when it is refused.
    EXPECT_EQ(s.Stamina(), st - 20);
    EXPECT_EQ(s.env.Toast()->desText, "领导拒绝了你的晋升请求!");
    EXPECT_EQ(s.Job()->GetLvl(), 0);

    s.Job()->AddCOF(1);
    ASSERT_TRUE(s.Job()->IsCanUpLvl(s.me));
    // Read before the promotion, because the wage is worked out from the current level and the old
    // figure is gone afterwards.
    std::string oldWage = CommonData::MoneySplit(s.Job()->GetWages());
    s.ui->MyWorkEventClick(MyWorkEvent_jinsheng);
    EXPECT_EQ(s.Job()->GetLvl(), 1);
    // A promotion uses up the favour, so the next one has to be earned from 0 again.
    EXPECT_EQ(s.Job()->GetCOF(), 0);
    ASSERT_TRUE(s.env.Box()->IsShowIng());
    EXPECT_EQ(s.env.Box()->popBoxInfo.des,
              "领导批准了你的晋升请求！\n薪资从 " + oldWage + " 涨到 " + CommonData::MoneySplit(s.Job()->GetWages()) + " ！");
    s.env.T().Frames(1);
    s.env.T().Screenshot("work_promotedbox");
    s.env.Box()->popBoxInfo.onClickEvent(0);
    s.env.Box()->Hide();
    s.env.T().Frames(1);
    s.env.T().Screenshot("work_myjob");
}

TEST(WorkScreen, TheLastPromotionAddsReputationAndLevel30StopsRequests) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.GiveJob(1, 29);
    s.ui->Show();
    int rep = s.env.Data()->FamilyM()->GetShengWang();
    {
        // One scripted value for the one draw expected, the reputation gain. Left() being 0 shows
        // it was used, and the block keeps the script away from later code.
        testsupport::ScriptedRandom draws({64});
        // Called directly to pass over the terms: with no favour added, a request through the
        // button event would be refused.
        s.ui->JinShengEvent();
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(s.Job()->GetLvl(), 30);
    EXPECT_EQ(s.env.Data()->FamilyM()->GetShengWang(), rep + 64);
    EXPECT_NE(s.env.Box()->popBoxInfo.des.find("\n( 家族声望+64 )"), std::string::npos);
    s.env.Box()->Hide();

    s.ui->FuncNodeClick(1);
    EXPECT_EQ(s.ui->termsText->GetText(), "已满级");
    int st = s.Stamina();
    eng::LogCapture log;
    s.ui->MyWorkEventClick(MyWorkEvent_jinsheng);
    EXPECT_EQ(s.Stamina(), st - 20);
    EXPECT_EQ(s.env.Toast()->desText, "已满级");
    // At the top level the stamina is taken but the event itself does not run, so its log line
    // must be absent.
    EXPECT_FALSE(log.Contains("work event: "));
}

TEST(WorkScreen, DiningCostsAtLeast50AndMayTakeSavingsBelowZero) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.GiveJob(1, 0);
    s.ui->Show();
    s.ui->FuncNodeClick(1);
    int64_t wage = s.Job()->GetWages();
    int64_t before = s.me->Deposit();
    {
        // A draw at the low end of 5 % of the wage, then the favour.
        testsupport::ScriptedRandom draws({0.05 * static_cast<double>(wage), 7});
        eng::LogCapture log;
        s.ui->MyWorkEventClick(MyWorkEvent_eatfood);
        EXPECT_TRUE(log.Contains("work event: MyWorkEvent_eatfood"));
    }
    // Computed in single precision and then cut to a whole number, as the cost is. A wage of 2,500
    // gives 125; the floor of 50 matters only for wages under about 1,000.
    int64_t cost = std::max<int64_t>(50, static_cast<int64_t>(0.05f * static_cast<float>(wage)));
    // Checked as a difference from the earlier savings, so it holds whether or not the result
    // falls below zero.
    EXPECT_EQ(s.me->Deposit(), before - cost);
    EXPECT_EQ(s.Job()->GetCOF(), 7);
    EXPECT_NE(s.env.Box()->popBoxInfo.des.find("(好感度 +7)"), std::string::npos) << s.env.Box()->popBoxInfo.des;
    s.env.T().Frames(1);
    s.env.T().Screenshot("work_dinebox");
}

TEST(WorkScreen, ResigningCostsStaminaEvenWhenCancelled) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.GiveJob(9, 0);
    s.ui->Show();
    s.ui->FuncNodeClick(1);
    int st = s.Stamina();
    s.ui->MyWorkEventClick(MyWorkEvent_leavejob);
    // Taken when the question is put, before it is answered, so cancelling gives nothing back.
    EXPECT_EQ(s.Stamina(), st - 20);
    ASSERT_TRUE(s.env.Box()->IsShowIng());
    // Answer 1 cancels and leaves the job alone; answer 0 further down confirms.
    s.env.Box()->popBoxInfo.onClickEvent(1);
    EXPECT_EQ(s.Job()->WorkId, 9);
    s.ui->MyWorkEventClick(MyWorkEvent_leavejob);
    s.env.Box()->popBoxInfo.onClickEvent(0);
    s.env.Box()->Hide();
    EXPECT_EQ(s.Job()->WorkId, WorkType_null);
    EXPECT_TRUE(s.ui->noworknode->ActiveSelf());
}

namespace {

HanZIGameUI* SpottingGame(WorkScreen& s) { return s.env.Root().GetScreen<HanZIGameUI>(ScreenId_HanZIGameUI); }

// Plays the opened spotting game to its end: the odd cell at 40 is tapped
// (a pass) or cell 0 (a miss), and the result is confirmed.
void PlaySpotting(WorkScreen& s, bool pass) {
    {
        // The script must be in force while the start button is clicked, since the board is drawn
        // then; without it cell40 would not reliably be the odd one.
        testsupport::ScriptedRandom draws({40, 1, 50});
        // A failed ASSERT returns from this helper only, and the calling test carries on with its
        // own checks.
        ASSERT_TRUE(s.env.T().Click("saferect/hanzigame/ready/box/startbtn"));
    }
    s.env.T().Frames(1);
    ASSERT_TRUE(s.env.T().Click(pass ? "saferect/hanzigame/board/cells/cell40" : "saferect/hanzigame/board/cells/cell0"));
    s.env.T().Frames(1);
    ASSERT_TRUE(s.env.T().Click("saferect/gameresult/panel/result_sure"));
    s.env.T().Frames(1);
}

}  // namespace

TEST(WorkScreen, ThePromotionTestsClockShortensWithTheLevel) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    HanZIGameUI* game = SpottingGame(s);
    ASSERT_TRUE(game);
    // 25 - level / 3 to the nearest second, never below 15.
    const std::pair<int, int> cases[] = {{0, 25}, {1, 25}, {2, 24}, {3, 24}, {4, 24}, {5, 23},
                                         {14, 20}, {27, 16}, {28, 16}, {29, 15}};
    for (auto [lvl, secs] : cases) {
        SCOPED_TRACE(lvl);
        // Level 1 gives 24.67, so 25; level 2 gives 24.33, so 24; level 28 gives 15.67, so 16.
        EXPECT_EQ(WorkUI::PromotionTestSeconds(lvl), secs);
        s.GiveJob(1, lvl);
        EXPECT_EQ(s.ui->JieShouTiaoZhanEvent(0), 0);
        ASSERT_TRUE(game->IsShowIng());
        EXPECT_EQ(game->GameTime, secs);
        // Closed without being played, so the job is untouched and the next level's check of
        // IsShowIng starts from a closed game.
        game->Hide();
    }
    EXPECT_EQ(WorkUI::PromotionTestSeconds(30), 15);
    // 25 - 45 / 3 would be 10, so here the lower bound decides; at level 30 the formula itself
    // gives 15.
    EXPECT_EQ(WorkUI::PromotionTestSeconds(45), 15);

    // Nothing to be promoted to: no job, or the top level.
    s.GiveJob(1, 30);
    s.ui->JieShouTiaoZhanEvent(0);
    EXPECT_FALSE(game->IsShowIng());
    s.Job()->LeaveJob();
    s.ui->JieShouTiaoZhanEvent(0);
    EXPECT_FALSE(game->IsShowIng());
}

TEST(WorkScreen, PassingThePromotionTestPromotesWithoutTheTermsCheck) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.GiveJob(1020, 5);
    s.ui->Show();
    s.ui->FuncNodeClick(1);
    // Makes sure an ordinary request would be refused, so the promotion below can only come from
    // the passed test.
    ASSERT_FALSE(s.Job()->IsCanUpLvl(s.me));
    std::string oldWage = CommonData::MoneySplit(s.Job()->GetWages());
    s.ui->JieShouTiaoZhanEvent(0);
    PlaySpotting(s, true);
    EXPECT_FALSE(SpottingGame(s)->IsShowIng());
    EXPECT_EQ(s.Job()->GetLvl(), 6);
    EXPECT_EQ(s.Job()->GetCOF(), 0);
    ASSERT_TRUE(s.env.Box()->IsShowIng());
    EXPECT_EQ(s.env.Box()->popBoxInfo.des,
              "领导批准了你的晋升请求！\n薪资从 " + oldWage + " 涨到 " + CommonData::MoneySplit(s.Job()->GetWages()) + " ！");
    s.env.Box()->BtnClickEvent(0);
    // The name carries the level, as in "(Lv.6)", so a tab not redrawn after the promotion would
    // still show the old one.
    EXPECT_EQ(s.ui->worknameText->GetText(), s.Job()->GetName());
}

TEST(WorkScreen, FailingThePromotionTestCostsAThirdOfTheFavour) {
    WorkScreen s;
    ASSERT_TRUE(s.ui && s.me);
    s.GiveJob(1, 3);
    s.ui->Show();
    s.ui->FuncNodeClick(1);
    s.Job()->AddCOF(80);
    s.ui->JieShouTiaoZhanEvent(0);
    PlaySpotting(s, false);
    EXPECT_EQ(s.Job()->GetLvl(), 3);
    // A third of 80 in whole numbers is 26, and 80 - 26 = 54.
    EXPECT_EQ(s.Job()->GetCOF(), 54);
    ASSERT_TRUE(s.env.Box()->IsShowIng());
    EXPECT_EQ(s.env.Box()->popBoxInfo.des, "很遗憾你没能通过检测！\n老板对你的好感度下降！\n老板让你继续加油～");
    EXPECT_EQ(s.env.Box()->ShownButtonCount(), 1);
    s.env.T().Screenshot("work_testfailedbox");
    s.env.Box()->BtnClickEvent(0);
    // BtnClickEvent goes through the box's own handling, which closes it, so no Hide is needed
    // here.
    EXPECT_FALSE(s.env.Box()->IsShowIng());
    EXPECT_NE(s.ui->bosscoftext->GetText().find("54/"), std::string::npos);
    // A favour of 2 loses nothing (a third of it is below one).
    s.Job()->bosscofinfo.SetValue(2);
    s.ui->JieShouTiaoZhanEvent(0);
    PlaySpotting(s, false);
    EXPECT_EQ(s.Job()->GetCOF(), 2);
}
