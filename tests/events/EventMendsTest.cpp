// Events and a dead player, the detention divorce's amount, and rewards that
// are paid once and never into an event that is gone.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTestEnv.h"
#include "core/CommonData.h"
#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "events/GameEventManager.h"
#include "ui/PopBoxUI.h"

#include "EventCast.h"
#include "EventWorld.h"

namespace {
// Runs events through GameEventManager's UpdateEvent in a fresh world per case, then compares
// savings, attributes, the box and the queue with their state before. Most events are queued by
// AddGameEvent, opened by UpdateEvent and answered with BtnClickEvent. The reward tests put an ad
// service between the press and the payment, so the outcome also depends on when the driver's
// frames deliver the finish. Snapshots are taken after the setup that changes the same values, or
// the comparisons would measure the setup. The day is 734041 + 100 = 734141, the 101st day of its
// 360-day year.
constexpr int kDay = 2040 * 360 - 359 + 100;

// Copies every attribute by its enum index, so comparing two snapshots catches a change in any of
// them, not just in those an event is expected to touch.
std::array<int, PeoAttr_count> Attrs(PeopleInfo* p) {
    std::array<int, PeoAttr_count> a{};
    for (int i = 0; i < PeoAttr_count; ++i) a[i] = p->GetPeoAttr(static_cast<PeoAttr>(i));
    return a;
}
}  // namespace

// Each event is built while its player still lives and is queued after the death, so it has to
// notice the death when it is played. Notices must still halt the year with a box. The others must
// return false and leave the queue without paying or changing anything.
TEST(DeadPlayer, EveryEventButTheNoticesEndsQuietly) {
    const std::vector<EventEntry> all = AllEventClasses();
    // Pins the length of the list, so adding or removing an event class means changing this number
    // too.
    ASSERT_EQ(all.size(), 40u);
    for (const EventEntry& e : all) {
        SCOPED_TRACE(e.name);
        EventWorld w(kDay);
        EventCast cast;
        std::unique_ptr<GameEvent> ev = e.make(cast);
        GameEvent* raw = ev.get();
        PeopleInfo* p = cast.player;
        // Death comes before the snapshots below, so whatever dying itself changes is not blamed
        // on the event.
        p->SetDead(kDay);
        const int64_t savings = p->Deposit();
        const auto attrs = Attrs(p);
        const bool detained = p->IsEnterXiaoHeiWu();
        // A later event of that day that the hooligan would otherwise sweep away.
        w.gem->AddGameEvent(std::make_unique<TipsEvent>(kDay + 1, "later"), true);
        w.gem->AddGameEvent(std::move(ev), true);
        const bool halted = w.gem->UpdateEvent(kDay);
        if (e.notice) {
            EXPECT_TRUE(halted);
            EXPECT_TRUE(w.box->IsShowIng());
            continue;
        }
        EXPECT_FALSE(halted);
        EXPECT_FALSE(w.box->IsShowIng());
        EXPECT_EQ(w.gem->GetGameEventListSize(), 1);  // only the later notice; this one is gone
        // The raw pointer may dangle by now and is only compared, never followed. Together with
        // the size of 1 it shows that the tested event went and the later notice stayed.
        EXPECT_NE(w.gem->TopGameEvent(), raw);
        EXPECT_EQ(p->Deposit(), savings);
        EXPECT_EQ(Attrs(p), attrs);
        EXPECT_EQ(p->IsEnterXiaoHeiWu(), detained);
        EXPECT_FALSE(w.gem->IsStopAddEvent);
    }
}

// The player dies between two steps of an event that is already running, unlike the test above
// where the event starts after the death.
TEST(DeadPlayer, AWaitingEventStopsOnTheDayAfterTheDeath) {
    EventWorld w(kDay);
    EventCast cast;
    cast.NewPlayer(false, 3);
    auto* ev = new YaTengEvent(kDay);
    w.gem->AddGameEvent(std::unique_ptr<GameEvent>(ev), false);
    ASSERT_TRUE(w.gem->UpdateEvent(kDay));
    w.box->BtnClickEvent(0);  // endure: it waits twenty days
    ASSERT_FALSE(w.gem->UpdateEvent(kDay + 1));
    cast.player->SetDead(kDay + 1);
    const auto attrs = Attrs(cast.player);
    // Starts on the day after the death and runs to day 21, one past the twenty days of waiting
    // that began with the press, so an outcome that still came at the end of the wait would be
    // caught.
    for (int d = 2; d <= 21; ++d) EXPECT_FALSE(w.gem->UpdateEvent(kDay + d)) << d;
    EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
    EXPECT_EQ(Attrs(cast.player), attrs);
}

// The amount given to the constructor must survive a later change of savings. With 25000 the
// savings go from -160000 to 70000 before the box opens, which still names 25000, and 45000 is
// left. With -80000 the box names 0 and the debt stays at -160000.
TEST(DetentionDivorce, TheAmountIsFixedAtCreationAndNeverBelowZero) {
    struct Case { int64_t amount; int64_t shown; };
    for (Case c : {Case{-80000, 0}, Case{0, 0}, Case{25000, 25000}}) {
        SCOPED_TRACE(c.amount);
        EventWorld w(kDay);
        EventCast cast;
        cast.NewPlayer(false, 35)->EnterXiaoHeiWu(kDay - 100, 1000);
        PeopleInfo* wife = cast.Spouse();
        cast.player->SetInitDeposit(-160000);
        w.gem->AddGameEvent(std::make_unique<XiaoheiWuLiHunEvent>(kDay, wife, "妻子", c.amount), true);
        cast.player->SetInitDeposit(c.amount < 0 ? -160000 : 70000);  // savings move after the event was made
        // Read before the box opens, so the final difference covers money taken at the opening as
        // well as at the press.
        const int64_t before = cast.player->Deposit();
        ASSERT_TRUE(w.gem->UpdateEvent(kDay));
        EXPECT_NE(w.box->destext.find("(卷走资金：" + CommonData::MoneySplit(c.shown) + ")"), std::string::npos)
            << w.box->destext;
        w.box->BtnClickEvent(0);
        EXPECT_EQ(cast.player->Deposit(), before - c.shown);
        EXPECT_EQ(cast.player->Spouse(), nullptr);
    }
}

namespace {

// Every unit's events pass through here, so a test can act right after the
// service handled one (as a press in the same frame would).
struct AdsEventHook {
    // May be empty, in which case the hook only forwards to the service.
    std::function<void(AdsState)> after;
    // Replaces the callback of every cell. The new ones hold this hook's address and a reference
    // to the service, so both must stay alive and in place while a cell can raise events.
    explicit AdsEventHook(AdsManager& ads) {
        for (auto& cell : ads.adsCellInfoList) {
            cell->myloadPlayEvent = [this, &ads](AdsCellBaseInfo* c, AdsState s) {
                // The service goes first, so a press made from the test's function meets the state
                // the service has after handling the event.
                ads.AdsLoadPlayEvent(c, s);
                if (after) after(s);
            };
        }
    }
};

// Members are built in the order they are declared: the ad environment first, then the managers,
// with the event manager taken from the data manager above it. Reordering them would use a pointer
// before it is set.
struct AdEventWorld {
    AdsTestEnv env;
    GameDataManager* gdm = GameManager::GameDataManager();
    GameEventManager* gem = gdm->GameEventM();
    PopBoxUI* box = GameManager::Instance->PopBoxUI();
    EventCast cast;
    explicit AdEventWorld(eng::ads::RewardVideoSdk::Faults faults = {}) : env({"unit-a", "unit-b"}, faults) {
        gdm->Day = kDay;
        // The game and the cast must agree on the day, because the cases below date their events
        // by the cast's.
        cast.day = kDay;
        env.Tasks()->CreateTaskInfo(task_bangzhujieti, TaskReward_money, 100, 10);
    }
    // Reads the progress of the homework task, or -1 when there is none. Callers compare with an
    // earlier reading, so a missing task also fails: -1 would have to become 0.
    int64_t HomeworkTasks() {
        for (auto& t : env.Tasks()->taskList)
            if (t->TaskId == task_bangzhujieti) return t->curprocess.GetShowValue();
        return -1;
    }
};

struct AdCase {
    const char* name;
    int64_t savings;
    int age;
    // Called once the player exists, since the homework case adds a child to the same cast and
    // builds its event around it.
    std::function<std::unique_ptr<GameEvent>(EventCast&)> make;
    // Also tells the cases apart: 4 means the homework event, which earns task progress instead of
    // money and follows the video with another box.
    int adButton;
    int64_t reward;  // money paid by a watched video
};

std::vector<AdCase> AdCases() {
    return {
        {"welfare", 1999999, 23, [](EventCast& c) -> std::unique_ptr<GameEvent> { return std::make_unique<GiveMoenyToPlayerEvent>(c.day); }, 0, 100000},
        {"coming of age", 1319999, 18, [](EventCast& c) -> std::unique_ptr<GameEvent> { return std::make_unique<AdultSelfEvent>(c.day); }, 0, 131452},
        {"homework", 5000, 40,
         [](EventCast& c) -> std::unique_ptr<GameEvent> {
             PeopleInfo* child = c.Child(true, 8);
             EventCast::Enrol(child, 2, 2, c.day);
             auto q = EventCast::Question();
             return std::make_unique<NpcWenTiEvent>(c.day, child, "女儿", q.get());
         },
         4, 0},
    };
}

}  // namespace

// Two requests finish for one event, but only one may pay. The first video is watched to its end,
// and the hook presses the same button on its close event, before the finish arrives. For the
// welfare case the savings must end at 1999999 + 100000 = 2099999, not 2199999.
TEST(AdRewards, APressBetweenARewardedCloseAndItsFinishPaysOnce) {
    for (const AdCase& c : AdCases()) {
        SCOPED_TRACE(c.name);
        AdEventWorld w;
        w.env.LoadAll();
        w.cast.NewPlayer(false, c.age)->SetInitDeposit(c.savings);
        const int64_t task0 = w.HomeworkTasks();
        w.gem->AddGameEvent(c.make(w.cast), false);
        ASSERT_TRUE(w.gem->UpdateEvent(kDay));
        w.box->BtnClickEvent(c.adButton);  // unit a plays
        ASSERT_TRUE(w.box->IsShowIng());
        w.env.Unit(1)->rewardVideoAdLoadSuccess = false;  // the next request is granted at once
        w.env.WatchToTheEnd();
        // Has to be in place before the close button is pressed, because the close event is the
        // moment the second press needs.
        AdsEventHook hook(*w.env.ads);
        bool pressed = false;
        hook.after = [&](AdsState s) {
            // The flag limits the hook to one extra press, and the assertion after the frames uses
            // it to prove that the press really happened.
            if (s == AdsState_close && !pressed && w.box->IsShowIng()) {
                pressed = true;
                w.box->BtnClickEvent(c.adButton);
            }
        };
        ASSERT_TRUE(eng::ads::RewardVideoSdk::PressClose());
        w.env.driver->Frames(3);
        ASSERT_TRUE(pressed);
        // The runner removes the finished event; the first request's finish has arrived by now.
        w.gem->UpdateEvent(kDay);
        // Gives the second request time to finish after the event has left the queue.
        w.env.driver->Frames(10);
        EXPECT_EQ(w.env.AchievementCount(), 2);  // both requests were finished by the service
        EXPECT_EQ(w.cast.player->Deposit(), c.savings + c.reward);
        if (c.adButton == 4) {
            EXPECT_EQ(w.HomeworkTasks(), task0 + 1);
            ASSERT_TRUE(w.box->IsShowIng());  // the looked-up answer's outcome
            // A result of 0 from rfind with position 0 means that the text begins with this
            // string; what follows it is left open.
            EXPECT_EQ(w.box->destext.rfind("你偷摸到网上查找到了解题攻略！", 0), 0u) << w.box->destext;
            w.box->BtnClickEvent(0);
        } else {
            EXPECT_FALSE(w.box->IsShowIng());
        }
        EXPECT_FALSE(w.gem->UpdateEvent(kDay));
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
    }
}

// The event is removed between the press and the end of its video, so the finish arrives with
// nobody left to reward.
TEST(AdRewards, ALateFinishAfterTheEventWasDestroyedDoesNothing) {
    for (const AdCase& c : AdCases()) {
        SCOPED_TRACE(c.name);
        AdEventWorld w;
        w.env.LoadAll();
        w.cast.NewPlayer(false, c.age)->SetInitDeposit(c.savings);
        w.gem->AddGameEvent(c.make(w.cast), false);
        ASSERT_TRUE(w.gem->UpdateEvent(kDay));
        w.box->BtnClickEvent(c.adButton);
        w.env.WatchToTheEnd();
        // The event leaves the system while its video still plays.
        w.box->Hide();
        w.gem->RemoveAllEvent();
        ASSERT_TRUE(eng::ads::RewardVideoSdk::PressClose());
        w.env.driver->Frames(10);
        // Proves that the finish did arrive; without it the unchanged savings could simply mean
        // that nothing was delivered.
        EXPECT_EQ(w.env.AchievementCount(), 1);
        EXPECT_EQ(w.cast.player->Deposit(), c.savings);
        EXPECT_FALSE(w.box->IsShowIng());
    }
}

// Runs each case twice, once with a video that fails to show and once with one closed after a
// second. Neither may pay, and the question must stay open and usable.
TEST(AdRewards, AFailedOrCancelledVideoPaysNothingAndLeavesTheBox) {
    eng::ads::RewardVideoSdk::Faults showFailed;
    showFailed.showFailed = true;
    for (const AdCase& c : AdCases()) {
        for (bool closeEarly : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (closeEarly ? " closed early" : " show failed"));
            auto w = std::make_unique<AdEventWorld>(closeEarly ? eng::ads::RewardVideoSdk::Faults{} : showFailed);
            w->env.LoadAll();
            w->cast.NewPlayer(false, c.age)->SetInitDeposit(c.savings);
            w->gem->AddGameEvent(c.make(w->cast), false);
            ASSERT_TRUE(w->gem->UpdateEvent(kDay));
            const std::string question = w->box->destext;
            w->box->BtnClickEvent(c.adButton);
            w->env.driver->Seconds(1.0);
            // The result is not checked, because this line also runs when the show failed and
            // there may be no video to close.
            eng::ads::RewardVideoSdk::PressClose();
            w->env.driver->Frames(10);
            EXPECT_EQ(w->cast.player->Deposit(), c.savings);
            ASSERT_TRUE(w->box->IsShowIng());
            EXPECT_EQ(w->box->destext, question);
            // The box still answers: the other choice ends the event.
            w->box->BtnClickEvent(c.adButton == 4 ? 0 : 1);
            // An answer may open an outcome box that needs its own press; when the first press
            // already closed the box, this is skipped.
            if (w->box->IsShowIng()) w->box->BtnClickEvent(0);
            EXPECT_FALSE(w->box->IsShowIng());
            EXPECT_FALSE(w->gem->UpdateEvent(kDay));
            EXPECT_EQ(w->gem->GetGameEventListSize(), 0);
        }
    }
}

// The player is alive here, so the null person is what must end each event: no box, no money
// moved, no detention, and nothing left in the queue.
TEST(MissingPerson, AnEventWhosePersonDoesNotResolveEndsQuietly) {
    using P = std::unique_ptr<GameEvent>;
    struct Case {
        const char* name;
        std::function<P(int)> make;
    };
    const Case cases[] = {
        {"QinQiLoverEvent", [](int d) -> P { return std::make_unique<QinQiLoverEvent>(d, "表姐", nullptr, nullptr); }},
        {"QinQiMarryEvent", [](int d) -> P { return std::make_unique<QinQiMarryEvent>(d, "表姐", nullptr, nullptr, 400); }},
        {"ChildGetLoverEvent", [](int d) -> P { return std::make_unique<ChildGetLoverEvent>(d, nullptr, nullptr); }},
        {"ChildMarryEvent", [](int d) -> P { return std::make_unique<ChildMarryEvent>(d, nullptr, nullptr, 10000); }},
        {"NpcToPlayerMarryEvent", [](int d) -> P { return std::make_unique<NpcToPlayerMarryEvent>(d, nullptr, nullptr); }},
        {"NpcBirthdayEvent", [](int d) -> P { return std::make_unique<NpcBirthdayEvent>(d, nullptr, "爸爸", 600); }},
        {"PlayerBirthdayEvent", [](int d) -> P { return std::make_unique<PlayerBirthdayEvent>(d, nullptr, "妻子"); }},
        {"FaXianQingRenEvent", [](int d) -> P { return std::make_unique<FaXianQingRenEvent>(d, nullptr, nullptr); }},
        {"XiaoheiWuLiHunEvent", [](int d) -> P { return std::make_unique<XiaoheiWuLiHunEvent>(d, nullptr, "妻子", 100); }},
        {"XiaoheiWuFenShouEvent", [](int d) -> P { return std::make_unique<XiaoheiWuFenShouEvent>(d, nullptr, "女朋友"); }},
        {"NpcWenTiEvent", [](int d) -> P { return std::make_unique<NpcWenTiEvent>(d, nullptr, "女儿", nullptr); }},
        {"JuBaoChildNotGoSchoolEvent", [](int d) -> P { return std::make_unique<JuBaoChildNotGoSchoolEvent>(d, nullptr, 2); }},
        {"ChildBiYeTipsEvent", [](int d) -> P { return std::make_unique<ChildBiYeTipsEvent>(d, nullptr, std::vector<KaoShiResultInfo>{}); }},
        {"SelfFinishSchoolEvent", [](int d) -> P { return std::make_unique<SelfFinishSchoolEvent>(d, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventWorld w(kDay);
        EventCast cast;
        cast.NewPlayer(false, 40);
        const int64_t savings = cast.player->Deposit();
        w.gem->AddGameEvent(c.make(kDay), true);
        EXPECT_FALSE(w.gem->UpdateEvent(kDay));
        EXPECT_FALSE(w.box->IsShowIng());
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
        EXPECT_EQ(cast.player->Deposit(), savings);
        EXPECT_FALSE(cast.player->IsEnterXiaoHeiWu());
    }
}
