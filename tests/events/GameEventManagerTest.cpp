// The event queue: order, the stop flag, one step per call, the save section.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveFormatError.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "events/GameEventManager.h"

namespace {

// An event that records its steps and does what the test tells it.
class ProbeEvent : public GameEvent {
public:
    // Sets EndDay to -1 in place of the begin day that the base constructor puts there. The trace
    // is borrowed and may be null; a given one must outlive the event.
    ProbeEvent(int beginday, GameEventType type, EventPriority pri, std::vector<std::string>* trace,
               std::string tag)
        : GameEvent(beginday), trace_(trace), tag_(std::move(tag)) {
        EndDay = -1;
        EventType = type;
        Priority = pri;
    }
    // Left empty, the step returns false and the pass goes on. A hook that returns true halts the
    // pass, and UpdateEvent hands that true to its caller.
    std::function<bool(ProbeEvent&, int)> onUpdate;
    // Writes the trace before running the hook, so the order stays right even when the hook queues
    // or removes events. The day noted is the one passed to the step, not the begin day.
    bool Update(int day) override {
        if (trace_) trace_->push_back(tag_ + "@" + std::to_string(day));
        return onUpdate ? onUpdate(*this, day) : false;
    }
    void Finish() { IsDone = true; }

private:
    std::vector<std::string>* trace_;
    std::string tag_;
};

// Hands the event to the manager, which owns it from then on. The returned pointer is only for
// reaching the probe while the queue holds it; after a drop, a removal or a finished event it must
// not be used.
ProbeEvent* Add(GameEventManager& m, int day, GameEventType type, EventPriority pri,
                std::vector<std::string>* trace, const std::string& tag, bool force = false) {
    auto e = std::make_unique<ProbeEvent>(day, type, pri, trace, tag);
    // Taken before the move, which leaves e null.
    ProbeEvent* raw = e.get();
    m.AddGameEvent(std::move(e), force);
    return raw;
}

}  // namespace

// A step before the begin day leaves StepDay alone; a due step raises it by one. The next due day
// is BeginDay + StepDay, here 100 + 1 = 101, which is how a second step on the same day is
// refused.
TEST(GameEventTest, BaseStepCountsOnlyWhenDue) {
    GameEvent e(100);
    EXPECT_EQ(e.BeginDay, 100);
    EXPECT_EQ(e.EndDay, 100);
    EXPECT_EQ(e.Priority, low);
    EXPECT_FALSE(e.Step(99));
    EXPECT_EQ(e.StepDay, 0);
    EXPECT_FALSE(e.Step(100));
    EXPECT_EQ(e.StepDay, 1);
    // On schedule: the next step is due on day 101, not again on day 100.
    EXPECT_FALSE(e.IsCanBegin(100));
    EXPECT_TRUE(e.IsCanBegin(101));
    // Counts from zero at the begin day: 103 - 100 = 3.
    EXPECT_EQ(e.GetWhatDay(103), 3);
    e.Stop();
    EXPECT_TRUE(e.IsDone);
}

TEST(GameEventTest, SaveAndOpenRoundTrip) {
    GameEvent e(727600);
    e.EventType = event_jianqian;
    e.EndDay = -1;
    // One step makes stepday 1, so the round trip carries a value that a new event would not have.
    e.Step(727600);
    // Compares the whole text, so the two spaces before the slash and the one after the tag are
    // part of the saved form.
    EXPECT_EQ(e.Save(), "<event type=\"11\" beginday=\"727600\" endday=\"-1\" stepday=\"1\"  /> ");
    eng::XmlDoc doc;
    ASSERT_TRUE(eng::ParseXml(doc, e.Save()));
    GameEvent back(0);
    back.Open(doc.first_child());
    EXPECT_EQ(back.EventType, event_jianqian);
    EXPECT_EQ(back.BeginDay, 727600);
    EXPECT_EQ(back.EndDay, -1);
    EXPECT_EQ(back.StepDay, 1);

    // Well-formed XML with a bad number: the parser accepts it, and Open has to throw rather than
    // read the leading 7.
    ASSERT_TRUE(eng::ParseXml(doc, "<event type=\"11\" beginday=\"7x\" endday=\"-1\" stepday=\"1\"/>"));
    EXPECT_THROW(back.Open(doc.first_child()), SaveFormatError);
}

TEST(GameEventTypeTest, NamesFollowTheTable) {
    EXPECT_STREQ(GameEventTypeName(event_tips), "event_tips");
    EXPECT_STREQ(GameEventTypeName(evnnt_xugouworld), "evnnt_xugouworld");
    EXPECT_STREQ(GameEventTypeName(event_toplayermoney), "event_toplayermoney");
    // Numbers outside the table, above and below, give the fallback name, spelled exactly like
    // this.
    EXPECT_STREQ(GameEventTypeName(41), "unKonw");
    EXPECT_STREQ(GameEventTypeName(-1), "unKonw");
}

// With the flag set, an unforced event is neither queued nor logged, while a forced one is both.
// The log line therefore stands only for events that were really taken in.
TEST(GameEventManagerTest, StopFlagDropsOnlyUnforcedEvents) {
    eng::LogCapture log;
    GameEventManager m;
    m.IsStopAddEvent = true;
    Add(m, 10, event_jianqian, low, nullptr, "a");
    EXPECT_EQ(m.GetGameEventListSize(), 0);
    EXPECT_FALSE(log.Contains("add gameevent:"));
    Add(m, 10, event_tips, very_low, nullptr, "b", true);
    EXPECT_EQ(m.GetGameEventListSize(), 1);
    EXPECT_TRUE(log.Contains("add gameevent:event_tips"));
}

TEST(GameEventManagerTest, OrderIsDayThenPriorityThenType) {
    // Table of queues (type, priority, begin day) and the expected step order.
    struct Row {
        GameEventType type;
        EventPriority pri;
        int day;
        const char* tag;
    };
    const std::vector<Row> rows = {
        {event_tips, very_low, 5, "deathnotice"},     // forced notice, very_low
        {event_selfnanchan, low, 5, "nanchan"},       // type 26, low: before the notice
        {event_selfborn, high, 5, "born"},            // high first of the day
        {event_wenti, high, 4, "earlier"},            // earlier day wins over all
        {event_jianqian, low, 5, "jianqian"},         // low, type 11 before 26
    };
    GameEventManager m;
    std::vector<std::string> trace;
    // Added in table order, which differs from the expected one, so the result comes from sorting
    // and not from the order of adding.
    for (const Row& r : rows) Add(m, r.day, r.type, r.pri, &trace, r.tag);
    // The event of day 4 is a day behind, yet it gets one step in this call like the others and is
    // traced with the day passed in, as "earlier@5".
    EXPECT_FALSE(m.UpdateEvent(5));
    std::vector<std::string> want = {"earlier@5", "born@5", "jianqian@5", "nanchan@5", "deathnotice@5"};
    EXPECT_EQ(trace, want);
}

TEST(GameEventManagerTest, LaterEventIsNotSteppedEarly) {
    GameEventManager m;
    std::vector<std::string> trace;
    Add(m, 20, event_taoke, low, &trace, "later");
    EXPECT_FALSE(m.UpdateEvent(19));
    EXPECT_TRUE(trace.empty());
    // Looking at the head of the queue does not step it: the refused pass left the count at 0.
    EXPECT_EQ(m.TopGameEvent()->StepDay, 0);
    EXPECT_FALSE(m.UpdateEvent(20));
    EXPECT_EQ(trace.size(), 1u);
}

TEST(GameEventManagerTest, EmptyQueuePassReturnsFalse) {
    GameEventManager m;
    EXPECT_FALSE(m.UpdateEvent(1));
    EXPECT_EQ(m.TopGameEvent(), nullptr);
}

TEST(GameEventManagerTest, FinishedEventLeavesAndPassGoesOn) {
    GameEventManager m;
    std::vector<std::string> trace;
    ProbeEvent* a = Add(m, 7, event_jianqian, high, &trace, "a");
    // Finishes inside its own step and returns false, so the manager removes it and carries on
    // with the next event. The second event never finishes and stays queued.
    a->onUpdate = [](ProbeEvent& e, int) {
        e.Finish();
        return false;
    };
    Add(m, 7, event_taoke, low, &trace, "b");
    EXPECT_FALSE(m.UpdateEvent(7));
    EXPECT_EQ(trace, (std::vector<std::string>{"a@7", "b@7"}));
    ASSERT_EQ(m.GetGameEventListSize(), 1);
    EXPECT_EQ(m.TopGameEvent()->EventType, event_taoke);
}

TEST(GameEventManagerTest, BoxHaltsThePassAndTheRestFollowAfterTheAnswer) {
    eng::LogCapture log;
    GameEventManager m;
    std::vector<std::string> trace;
    // Day numbers hold 360 days a year: 2021 * 360 = 727560, and 3 more give 3 January 2022, the
    // date in the log line below. High priority puts this event ahead of the other.
    ProbeEvent* box = Add(m, 727563, event_jianqian, high, &trace, "box");
    box->onUpdate = [](ProbeEvent&, int) { return true; };
    Add(m, 727563, event_taoke, low, &trace, "next");
    EXPECT_TRUE(m.UpdateEvent(727563));
    EXPECT_EQ(trace, (std::vector<std::string>{"box@727563"}));
    EXPECT_TRUE(log.Contains("更新事件：<2022/1/3> = 727563 -eventtype:event_jianqian"));
    // The player answers: the event is done; the next call steps the other one.
    box->Finish();
    // The finished event is removed without another step, which the single "box" entry in the
    // trace shows. The other one is stepped and remains.
    EXPECT_FALSE(m.UpdateEvent(727563));
    EXPECT_EQ(trace, (std::vector<std::string>{"box@727563", "next@727563"}));
    EXPECT_EQ(m.GetGameEventListSize(), 1);
}

// The step count, not the number of calls, decides what is due. After the step on day 30 the next
// is due on day 31, so repeated calls on one day do nothing more.
TEST(GameEventManagerTest, SilentEventTakesOneStepPerDayWhateverTheCalls) {
    GameEventManager m;
    std::vector<std::string> trace;
    Add(m, 30, event_QinqiLover, low, &trace, "s");
    for (int i = 0; i < 3; ++i) m.UpdateEvent(30);
    EXPECT_EQ(trace.size(), 1u);
    for (int i = 0; i < 3; ++i) m.UpdateEvent(31);
    EXPECT_EQ(trace.size(), 2u);
    // Fallen behind by two days: one step per call until it has caught up.
    m.UpdateEvent(34);
    m.UpdateEvent(34);
    m.UpdateEvent(34);
    m.UpdateEvent(34);
    // Two steps were taken by day 31. Days 32, 33 and 34 were still owed, so three of the four
    // calls step and the last finds nothing due: 2 + 3 = 5.
    EXPECT_EQ(trace.size(), 5u);
}

TEST(GameEventManagerTest, StepThatEmptiesTheQueueIsSafe) {
    GameEventManager m;
    std::vector<std::string> trace;
    ProbeEvent* a = Add(m, 3, event_dahunhun, high, &trace, "a");
    // Clears the queue from within a running step, so the manager must keep the event alive itself
    // until the step returns. The true result still reaches the caller, and the second event is
    // gone before its turn.
    a->onUpdate = [&m](ProbeEvent& self, int) {
        m.RemoveAllEvent();
        self.Finish();  // the event is still alive while its step runs
        return true;
    };
    Add(m, 3, event_taoke, low, &trace, "b");
    EXPECT_TRUE(m.UpdateEvent(3));
    EXPECT_EQ(m.GetGameEventListSize(), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@3"}));
}

TEST(GameEventManagerTest, EventQueuedDuringAPassIsSteppedInTheSamePass) {
    GameEventManager m;
    std::vector<std::string> trace;
    ProbeEvent* a = Add(m, 3, event_taoke, low, &trace, "a");
    // Adds to the queue while the manager is working through it, so a pass cannot rely on a fixed
    // list of events taken at its start. The new event begins on the same day and is therefore due
    // at once.
    a->onUpdate = [&m, &trace](ProbeEvent& self, int day) {
        self.Finish();
        Add(m, day, event_tips, very_low, &trace, "added");
        return false;
    };
    EXPECT_FALSE(m.UpdateEvent(3));
    EXPECT_EQ(trace, (std::vector<std::string>{"a@3", "added@3"}));
}

TEST(GameEventManagerTest, SaveSectionAndOpen) {
    GameEventManager m;
    EXPECT_EQ(m.FileKey(), "gameeventmanager");
    EXPECT_EQ(m.Save(), "<gameeventmanager isstopevent=\"0\"   />");
    m.IsStopAddEvent = true;
    EXPECT_EQ(m.Save(), "<gameeventmanager isstopevent=\"1\"   />");

    // When ok is false, Open must throw and flag is not compared.
    struct Case {
        const char* xml;
        bool ok;
        bool flag;
    };
    const Case cases[] = {
        {"<gameeventmanager isstopevent=\"1\"   />", true, true},
        {"<gameeventmanager isstopevent=\"0\"/>", true, false},
        {"<gameeventmanager isstopevent=\"2\"/>", true, false},
        {"<gameeventmanager/>", false, false},
        {"<gameeventmanager isstopevent=\"yes\"/>", false, false},
        {"<gameeventmanager isstopevent=\"\"/>", false, false},
    };
    for (const Case& c : cases) {
        GameEventManager r;
        // Starts from true, so the rows expecting false show that Open really wrote the value. Of
        // the numbers tried only 1 means true; 2 reads as false, while a missing, empty or
        // non-numeric value throws.
        r.IsStopAddEvent = true;
        eng::XmlDoc doc;
        ASSERT_TRUE(eng::ParseXml(doc, c.xml)) << c.xml;
        if (c.ok) {
            r.Open(doc.first_child());
            EXPECT_EQ(r.IsStopAddEvent, c.flag) << c.xml;
        } else {
            EXPECT_THROW(r.Open(doc.first_child()), SaveFormatError) << c.xml;
        }
    }
}

TEST(GameEventManagerTest, RemoveAllAndRemoveOne) {
    GameEventManager m;
    ProbeEvent* a = Add(m, 1, event_taoke, low, nullptr, "a");
    Add(m, 2, event_taoke, low, nullptr, "b");
    // Removal goes by pointer, so the second event of the same type stays. The pointer is not to
    // be used afterwards.
    m.RemoveGameEvent(a);
    EXPECT_EQ(m.GetGameEventListSize(), 1);
    m.RemoveAllEvent();
    EXPECT_EQ(m.GetGameEventListSize(), 0);
    // Both creators may return null, as for this type, so a caller has to check the result.
    EXPECT_EQ(m.CreateEvent(event_tips), nullptr);
    EXPECT_EQ(m.CreatGameEventByType(event_tips), nullptr);
}
