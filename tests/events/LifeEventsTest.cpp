/*
 * Runs the detention record and the queued life events in a small game world and checks what the
 * message box, the queue and the persons hold after each step. An event enters the queue through
 * AddGameEvent or a settlement, UpdateEvent with the current day starts it, and BtnClickEvent(0)
 * answers its box. UpdateEvent returns true on the call that shows a box or books an account, and
 * false once the event is over, after which the queue is empty. Where a box is shown, the event's
 * effect is checked after the click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/SaveFormatError.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "events/GameEventManager.h"
#include "events/JuBaoChildNotGoSchoolEvent.h"
#include "events/SelfChuYuEvent.h"
#include "events/TipsEvent.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/YearEndJieSuanEvent.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/PopBoxUI.h"

#include "EventWorld.h"

namespace {
// Comes to 730441, which is 2029 * 360 + 1. Years are 360 days long here, so a span of 1080 days
// is exactly three years.
constexpr int kDay = 2030 * 360 - 359;

// The base is built for kDay before the body runs, so MakePerson works in a finished world. The
// age matters to the year-end tests, where 25 and 35 take different paths.
struct World : EventWorld {
    explicit World(int age = 20) : EventWorld(kDay) { SetPlayer(MakePerson(false, age)); }
};
}  // namespace

TEST(DetentionRecord, SaveText) {
    XiaoHeiWuInfo x;
    // A record that was never used saves as an empty string, not as an element full of zeros.
    EXPECT_EQ(x.Save(), "");
    x.BeginDay = 100;
    x.EndDay = 1180;
    // The days set by hand survive this call; it shows up in the saved text only as the raised
    // count.
    x.EnterXiaoHeiWu(nullptr);
    EXPECT_EQ(x.Save(), "<xhw bt=\"100\" et=\"1180\" ec=\"1\"/>");
    // Release zeroes both days but keeps the count, so the element is still written for somebody
    // who is free.
    x.ChuYu(nullptr);
    EXPECT_EQ(x.Save(), "<xhw bt=\"0\" et=\"0\" ec=\"1\"/>");

    eng::XmlDoc doc;
    ASSERT_TRUE(eng::ParseXml(doc, "<xhw bt=\"5\" et=\"9\" ec=\"2\"/>"));
    XiaoHeiWuInfo r;
    r.Open(doc.first_child());
    EXPECT_EQ(r.Save(), "<xhw bt=\"5\" et=\"9\" ec=\"2\"/>");
    eng::XmlDoc bad;
    // With ec absent the load throws instead of reading a missing count as zero.
    ASSERT_TRUE(eng::ParseXml(bad, "<xhw bt=\"5\" et=\"9\"/>"));
    EXPECT_THROW(r.Open(bad.first_child()), SaveFormatError);
}

TEST(DetentionRelease, DueOnTheEndDayAndFreedOnlyByTheNotice) {
    World w;
    w.player->EnterXiaoHeiWu(kDay, 1080);
    // Raised by hand so that the test can see the settlement on the end day clear it, and the one
    // a day earlier leave it.
    w.gem->IsStopAddEvent = true;
    XiaoHeiWuInfo* x = w.player->GetXiaoHeiWuInfo();

    x->DailySettlement(CommonData::GetTimeInfo(kDay + 1079), w.player);
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
    EXPECT_TRUE(w.gem->IsStopAddEvent);

    x->DailySettlement(CommonData::GetTimeInfo(kDay + 1080), w.player);
    EXPECT_FALSE(w.gem->IsStopAddEvent);
    ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
    EXPECT_EQ(w.gem->TopGameEvent()->EventType, event_self_chuyu);
    // The settlement only queues the notice; the player stays detained until its button is
    // pressed.
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());

    EXPECT_TRUE(w.gem->UpdateEvent(kDay + 1080));
    ASSERT_TRUE(w.box->IsShowIng());
    EXPECT_EQ(w.box->destext, LgManager::GetEventLgById(146));
    w.box->BtnClickEvent(0);
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_FALSE(w.player->IsEnterXiaoHeiWu());
    EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->EnterCount, 1);
    EXPECT_FALSE(w.gem->UpdateEvent(kDay + 1080));
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

TEST(DetentionRelease, OtherPersonsAreFreedAtOnce) {
    World w;
    PeopleInfo* other = w.MakePerson(true, 30);
    other->EnterXiaoHeiWu(kDay, 10);
    // The end day is kDay + 10, so this settlement is two days late and must still free the
    // person, without queueing a notice.
    other->GetXiaoHeiWuInfo()->DailySettlement(CommonData::GetTimeInfo(kDay + 12), other);
    EXPECT_FALSE(other->IsEnterXiaoHeiWu());
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

TEST(NoticeEvent, ShowsItsBoxHaltsTheYearAndEndsOnOk) {
    World w;
    auto owned = std::make_unique<TipsEvent>(kDay, "你好");
    // The queue takes the event over below, so this borrowed pointer is read only before the
    // UpdateEvent that empties the queue.
    auto* ev = owned.get();
    ev->titlestr = "噩耗";
    w.gem->AddGameEvent(std::move(owned), true);
    EXPECT_TRUE(w.gem->UpdateEvent(kDay));
    ASSERT_TRUE(w.box->IsShowIng());
    EXPECT_EQ(w.box->destext, "你好");
    EXPECT_EQ(w.box->funcBtn[0].text, LgManager::GetLgById(27));
    EXPECT_EQ(w.box->ShownButtonCount(), 1);
    EXPECT_EQ(w.gdm->RecordM()->recordStrList.back().showtext, "你好");
    w.box->BtnClickEvent(0);
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_TRUE(ev->IsDone);
    EXPECT_FALSE(w.gem->UpdateEvent(kDay));
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

TEST(YearEndAccount, YoungPlayerConfirmsInABox) {
    World w(25);
    w.player->SetInitDeposit(1000);
    PeopleInfo* child = w.MakePerson(true, 5);
    child->SetFather(w.player);
    w.player->AddChildren(child);
    child->BaoMuType = BaoMuType_gaoji;
    w.gem->AddGameEvent(std::make_unique<YearEndJieSuanEvent>(kDay, "账单", -2000), true);
    EXPECT_TRUE(w.gem->UpdateEvent(kDay));
    ASSERT_TRUE(w.box->IsShowIng());
    // Showing the bill moves no money. The click books it, 1000 - 2000 = -1000, and also resets
    // the child's BaoMuType and adds a line to the record after the bill.
    EXPECT_EQ(w.player->Deposit(), 1000);
    w.box->BtnClickEvent(0);
    EXPECT_EQ(w.player->Deposit(), -1000);
    EXPECT_EQ(child->BaoMuType, BaoMuType_null);
    const auto& log = w.gdm->RecordM()->recordStrList;
    // Guards the index below: size() - 2 is unsigned and would wrap on a shorter list.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].showtext, "账单");
    EXPECT_EQ(log.back().showtext, LgManager::GetLgById(319));
}

TEST(YearEndAccount, OlderPlayerIsSettledWithoutABox) {
    World w(35);
    w.player->SetInitDeposit(5000);
    w.gem->AddGameEvent(std::make_unique<YearEndJieSuanEvent>(kDay, "账单", 1000), true);
    // At 35 the update itself books the amount, 5000 + 1000 = 6000, and still returns true
    // although no box opens.
    EXPECT_TRUE(w.gem->UpdateEvent(kDay));
    EXPECT_FALSE(w.box->IsShowIng());
    EXPECT_EQ(w.player->Deposit(), 6000);
    EXPECT_FALSE(w.gem->UpdateEvent(kDay));
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

TEST(YearEndAccount, DeadPlayerOnlyEndsIt) {
    World w(35);
    w.player->SetInitDeposit(5000);
    w.player->DateOfDead = kDay - 1;
    w.gem->AddGameEvent(std::make_unique<YearEndJieSuanEvent>(kDay, "账单", 1000), true);
    // The player died the day before, so this single call books nothing, returns false and leaves
    // the queue empty.
    EXPECT_FALSE(w.gem->UpdateEvent(kDay));
    EXPECT_EQ(w.player->Deposit(), 5000);
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
}

TEST(SchoolReport, SecondReportSendsThePlayerToDetention) {
    World w(40);
    PeopleInfo* child = w.MakePerson(false, 11);
    w.gem->AddGameEvent(std::make_unique<JuBaoChildNotGoSchoolEvent>(kDay, child, 1), false);
    EXPECT_TRUE(w.gem->UpdateEvent(kDay));
    ASSERT_TRUE(w.box->IsShowIng());
    w.box->BtnClickEvent(0);
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
    // The event sets the length itself: 500 days counted from kDay, starting once the box is
    // answered.
    EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->EndDay, kDay + 500);
}
