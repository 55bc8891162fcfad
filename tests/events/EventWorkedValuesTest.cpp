// Life events played through with scripted draws: the found wallet from the
// calendar to its last box, money amounts, weddings, births, the multi-day
// events and the street fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "economy/SkillInfo.h"
#include "events/XiaoHeiWuInfo.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "support/ScriptedRandom.h"
#include "ui/LogUI.h"

#include "EventCast.h"
#include "EventWorld.h"
#include "support/Calendar.h"

namespace {

using testsupport::DayOf;
// Plays life events against worked figures, comparing box texts, buttons, savings and dates with
// values written in the tests. A test builds a world on a day and a cast of people, queues events
// directly or through DailySettlement, and calls UpdateEvent until it returns true for an open
// box, which BtnClickEvent then answers. Where chance matters, a ScriptedRandom supplies the draws
// in order and lives only in a block around the call that uses them, so its values don't reach
// other steps. Events that last several days are carried on by calling UpdateEvent for the later
// days.
int YearDay(int day) { return CommonData::GetTimeInfo(day).yearday; }

// Lists the texts of the active buttons in slot order. Inactive slots are skipped, so a position
// in the result equals the number to press only when there is no gap before it.
std::vector<std::string> Buttons(PopBoxUI* box) {
    std::vector<std::string> out;
    for (int k = 0; k < PopBoxInfo::btnSize; ++k)
        if (box->funcBtn[k].active) out.push_back(box->funcBtn[k].text);
    return out;
}

// Holds the outcomes shown to the player, unlike eng::LogCapture, which catches the program's own
// log lines.
RecordManager* Log() { return GameManager::GameDataManager()->RecordM(); }

}  // namespace

// Follows one event from the settlement that schedules it to its removal. The drawn sum of 1537 is
// offered as 1530, cut to whole tens. Only the first button takes the money, so the savings go
// from 300 to 1830 there and stay at 300 for the other two.
TEST(RoadOfOneEvent, TheFoundWalletFromTheCalendarToItsLastBox) {
    struct Case {
        int button;
        // Drawn as plain sizes in the order the answer asks for them; the event gives the sign.
        // For button 2 the draws 3 and 5 become +3 and -5.
        std::vector<double> draws;  // the answer's draws
        // The whole list is checked through the outcome text, but only its first entry is compared
        // with the player's attribute itself.
        std::vector<PeoAttrInfo> change;
        int text;
        bool paid;
    };
    const Case cases[] = {
        {0, {4}, {PeoAttrInfo(PeoAttr_lx, -4)}, 65, true},
        {1, {2, 3}, {PeoAttrInfo(PeoAttr_xq, 2), PeoAttrInfo(PeoAttr_ms, 3)}, 66, false},
        {2, {3, 5}, {PeoAttrInfo(PeoAttr_xq, 3), PeoAttrInfo(PeoAttr_lx, -5)}, 67, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int jan3 = DayOf(2030, 1, 3);
        EventWorld w(jan3);
        EventCast cast;
        PeopleInfo* p = cast.NewPlayer(false, 7);
        EventCast::Enrol(p, 2, 2, jan3);
        p->SetInitDeposit(300);
        {
            eng::LogCapture log;
            // January 3 is year day 3, and the drawn offset of 299 puts the event on year day 302.
            testsupport::ScriptedRandom offset({299});
            w.gem->DailySettlement(CommonData::GetTimeInfo(jan3));
            EXPECT_TRUE(log.Contains("add gameevent:event_jianqian"));
        }
        ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
        const int begin = w.gem->TopGameEvent()->BeginDay;
        EXPECT_EQ(YearDay(begin), 302);
        // The day before must pass without a box, which ties the opening to BeginDay itself.
        EXPECT_FALSE(w.gem->UpdateEvent(begin - 1));

        // Counted before the question opens, so that the question can be shown to add no line and
        // the outcome exactly one.
        const int lines = Log()->RecordSize();
        {
            testsupport::ScriptedRandom sum({1537});
            ASSERT_TRUE(w.gem->UpdateEvent(begin));
        }
        EXPECT_EQ(w.box->titletext, "提  示");
        EXPECT_EQ(w.box->destext, eng::Format(LgManager::GetEventLgById(61), CommonData::MoneySplit(1530)));
        EXPECT_EQ(Buttons(w.box), (std::vector<std::string>{LgManager::GetEventLgById(62), LgManager::GetEventLgById(63),
                                                             LgManager::GetEventLgById(64)}));
        EXPECT_EQ(Log()->RecordSize(), lines);  // the question is not logged

        const int before = p->GetPeoAttr(c.change.front().peoAttr);
        {
            testsupport::ScriptedRandom answer(c.draws);
            w.box->BtnClickEvent(c.button);
            // No draw may be left over: an answer that asked for fewer would leave some here.
            EXPECT_EQ(answer.Left(), 0u);
        }
        const std::string out = LgManager::GetEventLgById(c.text) + "\n" + DataEnum::PeoAttrChange(c.change);
        EXPECT_EQ(w.box->destext, out);
        EXPECT_EQ(Buttons(w.box), std::vector<std::string>{"确  定"});
        ASSERT_EQ(Log()->RecordSize(), lines + 1);
        EXPECT_EQ(Log()->recordStrList.back().showtext, out);
        EXPECT_EQ(p->GetPeoAttr(c.change.front().peoAttr), before + c.change.front().num);
        EXPECT_EQ(p->Deposit(), c.paid ? 1830 : 300);
        w.box->BtnClickEvent(0);
        EXPECT_FALSE(w.box->IsShowIng());
        EXPECT_FALSE(w.gem->UpdateEvent(begin));
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
        EXPECT_EQ(p->Deposit(), c.paid ? 1830 : 300);  // paid once
    }
}

// Checks the two amount functions first, then the boxes that show them. Both offers are declined
// with button 1, which must leave the savings alone, so the second event starts from the same sum
// as the first.
TEST(EventAmounts, WelfareAndComingOfAgeFollowTheSavingsInSinglePrecision) {
    struct Case { int64_t savings, welfare, gift; };
    // The rows fit a twentieth of the savings for the welfare and a tenth for the gift, cut to
    // whole thousands, with floors of 100000 and 131452. So 1319999 would give 131000 and gets the
    // floor, 1320000 gives 132000, and 1999999 gives 199000. The last row shows the single
    // precision: exact arithmetic would give a gift of 12345678000, but floats of that size are
    // 1024 apart, and the result is 12345677824. Switching to integers or doubles would change it.
    const Case cases[] = {
        {0, 100000, 131452},
        {-5000000, 100000, 131452},
        {1999999, 100000, 199000},
        {1319999, 100000, 131452},
        {1320000, 100000, 132000},
        {30000000, 1500000, 3000000},
        {123456789012LL, 6172838912LL, 12345677824LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savings);
        EXPECT_EQ(GiveMoenyToPlayerEvent::OfferFor(c.savings), c.welfare);
        EXPECT_EQ(AdultSelfEvent::GiftFor(c.savings), c.gift);
        // And as the boxes show them.
        EventWorld w(DayOf(2040, 11, 13));
        EventCast cast;
        cast.NewPlayer(false, 23)->SetInitDeposit(c.savings);
        w.gem->AddGameEvent(std::make_unique<GiveMoenyToPlayerEvent>(w.day), false);
        ASSERT_TRUE(w.gem->UpdateEvent(w.day));
        EXPECT_EQ(w.box->destext, eng::Format(LgManager::GetEventLgById(218), CommonData::MoneySplit(c.welfare)));
        w.box->BtnClickEvent(1);
        EXPECT_EQ(cast.player->Deposit(), c.savings);
        w.gem->AddGameEvent(std::make_unique<AdultSelfEvent>(w.day), false);
        ASSERT_TRUE(w.gem->UpdateEvent(w.day));
        EXPECT_NE(w.box->destext.find(eng::Format(LgManager::GetEventLgById(39), CommonData::MoneySplit(c.gift))),
                  std::string::npos);
        w.box->BtnClickEvent(1);
        EXPECT_FALSE(w.box->IsShowIng());
        EXPECT_EQ(cast.player->Deposit(), c.savings);
    }
}

TEST(Weddings, AttendingARelativesWeddingCostsTheGiftAndTheirAges) {
    EventWorld w(DayOf(2040, 5, 5));
    EventCast cast;
    std::unique_ptr<GameEvent> ev = MakeEventClass(cast, "QinQiMarryEvent");  // relative 30, spouse 28, gift 400
    ASSERT_EQ(ev->EventType, event_QinqiMarry);
    // The cast relies on the type checked just above. The pointer stays usable after the move
    // below, because moving a unique_ptr does not move the event.
    auto* marry = static_cast<QinQiMarryEvent*>(ev.get());
    EXPECT_EQ(marry->GetCostMoney(1), 1120);
    EXPECT_EQ(marry->GetCostMoney(0), 400);
    // One short of the price of 1120: the press must be refused with a message and leave the
    // question open, so that the same button works once the savings are exactly enough.
    cast.player->SetInitDeposit(1119);
    w.gem->AddGameEvent(std::move(ev), false);
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    EXPECT_EQ(w.box->funcBtn[1].text, eng::Format(LgManager::GetEventLgById(96), "¥1,120"));
    EXPECT_EQ(w.box->destext.find("第「"), std::string::npos);  // a first wedding has no count line
    const std::string question = w.box->destext;
    w.box->BtnClickEvent(1);  // short by one
    EXPECT_EQ(GameManager::Instance->LogUI()->desText, "存款不足");
    EXPECT_EQ(w.box->destext, question);
    cast.player->SetInitDeposit(1120);
    w.box->BtnClickEvent(1);
    EXPECT_EQ(cast.player->Deposit(), 0);
    EXPECT_EQ(w.box->destext.rfind(LgManager::GetEventLgById(99), 0), 0u);
}

// The aunt is married twice, her first husband having died 400 days before, and the box must then
// end with the line that counts this wedding as her second.
TEST(Weddings, ASecondMarriageShowsItsCount) {
    EventWorld w(DayOf(2040, 5, 5));
    EventCast cast;
    cast.NewPlayer(false, 40);
    PeopleInfo* aunt = cast.Person(true, 45);
    PeopleInfo* first = cast.Person(false, 50);
    EventCast::Marry(aunt, first);
    first->SetDead(w.day - 400);
    PeopleInfo* second = cast.Person(false, 47);
    EventCast::Marry(aunt, second);
    w.gem->AddGameEvent(std::make_unique<QinQiMarryEvent>(w.day, "姑姑", aunt, second, 400), false);
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    const std::string count = "\n(第「2」次结婚 )";
    // Guards the subtraction below, which is unsigned and would wrap round if the text were
    // shorter than the count line.
    ASSERT_GE(w.box->destext.size(), count.size());
    EXPECT_EQ(w.box->destext.substr(w.box->destext.size() - count.size()), count);
}

// The big envelope is 8000 x 50 = 400000 and the small one a hundredth of it, 4000. Pressing the
// small one must take exactly the sum on its button.
TEST(Weddings, AChildsWeddingAtFiftyOffersTheBigAndTheSmallEnvelope) {
    EventWorld w(DayOf(2040, 5, 5));
    EventCast cast;
    std::unique_ptr<GameEvent> ev = MakeEventClass(cast, "ChildMarryEvent");  // player 50, gift 8000 x 50
    ASSERT_EQ(ev->EventType, event_childMarry);
    w.gem->AddGameEvent(std::move(ev), false);
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    EXPECT_EQ(w.box->funcBtn[1].text, eng::Format(LgManager::GetEventLgById(163), "¥400,000"));
    EXPECT_EQ(w.box->funcBtn[2].text, eng::Format(LgManager::GetEventLgById(164), "¥4,000"));
    const int64_t before = cast.player->Deposit();
    w.box->BtnClickEvent(2);
    EXPECT_EQ(cast.player->Deposit(), before - 4000);
}

// One boy and one girl, both alive, must give the counts 2, 0, 1 and 1 in the text. The first
// press opens the list of children, so the box still counts as showing until a second press on
// button 1.
TEST(Births, TwinsToTheWifeAreCountedAndListed) {
    EventWorld w(DayOf(2040, 5, 5));
    EventCast cast;
    std::unique_ptr<GameEvent> ev = MakeEventClass(cast, "SelfBornChildNormalEvent");  // a boy and a girl
    ASSERT_EQ(ev->EventType, event_selfbornchild_normal);
    w.gem->AddGameEvent(std::move(ev), true);
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    EXPECT_EQ(w.box->titletext, "小宝宝");
    EXPECT_NE(w.box->destext.find("\n你的妻子产下「2」个小宝宝:\n存活:2,夭折:0  男:1,女1\n"), std::string::npos)
        << w.box->destext;
    w.box->BtnClickEvent(0);
    EXPECT_TRUE(w.box->IsShowIng());  // the list opens over the box
    w.box->BtnClickEvent(1);
    EXPECT_FALSE(w.box->IsShowIng());
}

// Both boxes fall on the same day and the death notice is queued first, yet the childbirth box
// must open before it.
TEST(Births, DeathInChildbirthComesBeforeTheDeathNotice) {
    EventWorld w(DayOf(2040, 5, 5));
    EventCast cast;
    cast.NewPlayer(true, 30);
    auto notice = std::make_unique<TipsEvent>(w.day, "你去世了");
    notice->titlestr = LgManager::GetLgById(249);
    w.gem->AddGameEvent(std::move(notice), true);
    w.gem->AddGameEvent(std::make_unique<SelfNanChanEvent>(w.day, death_both), true);
    cast.player->SetDead(w.day);
    // Set only after the two boxes are queued, since from here on an added event is dropped. The
    // children's day event is dated today, so if it got in, the queue would not be empty at the
    // end.
    w.gem->IsStopAddEvent = true;
    w.gem->AddGameEvent(std::make_unique<LiuYiSelfEvent>(w.day), false);  // dropped
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    EXPECT_NE(w.box->destext.find(LgManager::GetEventLgById(152)), std::string::npos);
    w.box->BtnClickEvent(0);
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    EXPECT_EQ(w.box->titletext, "噩耗");
    w.box->BtnClickEvent(0);
    EXPECT_FALSE(w.gem->UpdateEvent(w.day));
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

// With 30-day months, May 1 is year day 4 x 30 + 1 = 121 and June 1 is 151. The loops call the
// queue on every day up to those dates, so a question or an outcome that came early would fail on
// its own day.
TEST(MultiDayEvents, TheSingingOutcomeFallsOnChildrensDay) {
    const int jan3 = DayOf(2030, 1, 3);
    EventWorld w(jan3);
    EventCast cast;
    EventCast::Enrol(cast.NewPlayer(true, 4), 1, 2, jan3);
    w.gem->DailySettlement(CommonData::GetTimeInfo(jan3));
    ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
    for (int d = jan3; YearDay(d) < 121; ++d) ASSERT_FALSE(w.gem->UpdateEvent(d)) << YearDay(d);
    const int ask = DayOf(2030, 5, 1);
    ASSERT_TRUE(w.gem->UpdateEvent(ask));
    EXPECT_EQ(w.box->destext, LgManager::GetEventLgById(45));
    w.box->BtnClickEvent(0);
    for (int d = ask + 1; YearDay(d) < 151; ++d) ASSERT_FALSE(w.gem->UpdateEvent(d)) << YearDay(d);
    ASSERT_TRUE(w.gem->UpdateEvent(DayOf(2030, 6, 1)));
    EXPECT_EQ(w.box->destext.rfind(LgManager::GetEventLgById(48), 0), 0u);
}

// The draw moves the sign-up by 0 or 9 days from July 25, which is year day 6 x 30 + 25 = 205. The
// heat keeps its distance of 75 days: 205 leads to 280, and 214 leads to 289. Declining does not
// end the event; the heat's day still brings a box.
TEST(MultiDayEvents, TheRaceHeatFallsSeventyFiveDaysAfterTheSignUp) {
    for (int offset : {0, 9}) {
        SCOPED_TRACE(offset);
        const int jul25 = DayOf(2030, 7, 25);
        EventWorld w(jul25);
        EventCast cast;
        EventCast::Enrol(cast.NewPlayer(false, 15), 4, 1, jul25);
        {
            testsupport::ScriptedRandom draw({static_cast<double>(offset)});
            w.gem->DailySettlement(CommonData::GetTimeInfo(jul25));
        }
        ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
        int d = jul25;
        while (!w.gem->UpdateEvent(d)) ++d;
        EXPECT_EQ(YearDay(d), 205 + offset);
        w.box->BtnClickEvent(0);  // not signed up
        // The sign-up day has been answered, so the search for the next box starts on the
        // following day.
        ++d;
        while (!w.gem->UpdateEvent(d)) ++d;
        EXPECT_EQ(YearDay(d), 280 + offset);
        EXPECT_EQ(w.box->destext.rfind(LgManager::GetEventLgById(92), 0), 0u);
    }
}

// Takes a runner of a given level through sign-up, heat and final with the deciding draws
// scripted. A lost heat ends the event after its box, while a won one keeps it open for the final
// on the next day.
TEST(MultiDayEvents, RaceThresholdsFollowTheRunningLevel) {
    struct Case {
        int level;
        int heatDraw;
        bool heatWon;
        int finalDraw;  // when the heat was won
        bool champion;
    };
    // Neighbouring rows sit on both sides of a limit. At level 3 a heat draw of 35 wins and 36
    // loses; at level 8 the heat turns between 95 and 96 and the final between 71 and 72. Level 2
    // loses the heat even with 0, and levels 3 and 6 lose the final with 0. After a lost heat the
    // final columns are not used.
    const Case cases[] = {
        {2, 0, false, 0, false},  {3, 35, true, 0, false},  {3, 36, false, 0, false}, {8, 95, true, 71, true},
        {8, 96, false, 0, false}, {8, 0, true, 72, false},  {9, 99, true, 80, true},  {6, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L" << c.level << " heat " << c.heatDraw << " final " << c.finalDraw);
        const int day = DayOf(2030, 7, 30);
        EventWorld w(day);
        EventCast cast;
        PeopleInfo* p = cast.NewPlayer(false, 19);
        EventCast::Enrol(p, 5, 1, day);
        auto skill = std::make_unique<SkillInfo>();
        skill->SkillId = Skill_paobu;
        skill->Level = c.level;
        p->AddSkillInfo(std::move(skill));
        // Starting from nothing makes the balance at the end equal to the prize alone.
        p->SetInitDeposit(0);
        // The manager owns the event once it is added. Reading IsDone through this pointer works
        // only until a finished event is removed, so the test does it right after the press and
        // makes no further UpdateEvent call.
        auto* ev = new SchoolSportMeetingEvent(day);
        w.gem->AddGameEvent(std::unique_ptr<GameEvent>(ev), false);
        ASSERT_TRUE(w.gem->UpdateEvent(day));
        w.box->BtnClickEvent(1);  // signed up
        for (int k = 1; k < 75; ++k) ASSERT_FALSE(w.gem->UpdateEvent(day + k));
        {
            // d, b, then the fame gain of a won heat or the placing of a lost one.
            testsupport::ScriptedRandom heat({static_cast<double>(c.heatDraw), 2, 2});
            ASSERT_TRUE(w.gem->UpdateEvent(day + 75));
        }
        // Only the first 20 bytes of the template are compared, so the rest of the outcome may
        // differ from it. These are bytes, not characters, and a Chinese character takes three in
        // UTF-8.
        EXPECT_EQ(w.box->destext.rfind(LgManager::GetEventLgById(c.heatWon ? 88 : 89).substr(0, 20), 0), 0u);
        w.box->BtnClickEvent(0);
        if (!c.heatWon) {
            EXPECT_TRUE(ev->IsDone);
            continue;
        }
        EXPECT_FALSE(ev->IsDone);
        {
            // The champion's path is given three draws and the loser's two, the first of them
            // deciding the final in both.
            testsupport::ScriptedRandom final(c.champion ? std::vector<double>{static_cast<double>(c.finalDraw), 5, 5}
                                                         : std::vector<double>{static_cast<double>(c.finalDraw), 1});
            ASSERT_TRUE(w.gem->UpdateEvent(day + 76));
        }
        EXPECT_EQ(w.box->destext.rfind(LgManager::GetEventLgById(c.champion ? 90 : 91).substr(0, 20), 0), 0u);
        EXPECT_EQ(p->Deposit(), c.champion ? 5000 : 0);  // the university prize
        w.box->BtnClickEvent(0);
        EXPECT_TRUE(ev->IsDone);
    }
}

// Losing the fight costs three to seven whole years: a drawn term of 3 must last 3 x 360 = 1080
// days, and 7 must last 2520. It also empties the queue, both of the notice due the same day and
// of the wallet event due ten days later.
TEST(StreetTrouble, TheTermIsWholeYearsAndEveryWaitingEventIsGone) {
    for (int years = 3; years <= 7; ++years) {
        SCOPED_TRACE(years);
        const int day = DayOf(2030, 10, 27);
        EventWorld w(day);
        EventCast cast;
        cast.NewPlayer(false, 15);
        w.gem->AddGameEvent(std::make_unique<DaHunHunEvent>(day), false);
        w.gem->AddGameEvent(std::make_unique<JianQianEvent>(day + 10), false);
        w.gem->AddGameEvent(std::make_unique<TipsEvent>(day, "同一天的通知"), true);
        ASSERT_TRUE(w.gem->UpdateEvent(day));
        {
            // The second draw is the term in years, which must appear unchanged in the text and in
            // the dates.
            testsupport::ScriptedRandom fight({30, static_cast<double>(years)});
            w.box->BtnClickEvent(1);
        }
        EXPECT_EQ(w.box->destext, eng::Format(LgManager::GetEventLgById(140), years));
        EXPECT_EQ(Buttons(w.box), std::vector<std::string>{LgManager::GetEventLgById(142)});
        XiaoHeiWuInfo* x = cast.player->GetXiaoHeiWuInfo();
        EXPECT_EQ(x->BeginDay, day);
        EXPECT_EQ(x->EndDay - x->BeginDay, years * 360);
        // The queue is already empty while the outcome box is still up, so the last press has to
        // close that box without an event waiting behind it.
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
        EXPECT_TRUE(w.gem->IsStopAddEvent);
        w.box->BtnClickEvent(0);
        EXPECT_FALSE(w.box->IsShowIng());
        // This is the day the wallet event was due, so a false here confirms that it will not
        // come.
        EXPECT_FALSE(w.gem->UpdateEvent(day + 10));
    }
}

// Button 1 ends the toothache on the same day, with the drawn 3 as the gain in mood.
TEST(Toothache, TellingTheParentsShowsTheChangeInOnePairOfBrackets) {
    EventWorld w(DayOf(2025, 2, 25));
    EventCast cast;
    cast.NewPlayer(false, 3);
    w.gem->AddGameEvent(std::make_unique<YaTengEvent>(w.day), false);
    ASSERT_TRUE(w.gem->UpdateEvent(w.day));
    {
        testsupport::ScriptedRandom gain({3});
        w.box->BtnClickEvent(1);
    }
    // The change is spelled out here rather than built with DataEnum::PeoAttrChange as in the
    // wallet test, so the number of brackets is checked against fixed text.
    EXPECT_EQ(w.box->destext, LgManager::GetEventLgById(44) + "\n(「心情 +3」)");
    w.box->BtnClickEvent(0);
    EXPECT_FALSE(w.gem->UpdateEvent(w.day));
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}
