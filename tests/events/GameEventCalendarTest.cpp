// The event calendar: which dated event each day of the player's year queues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/GameEventManager.h"
#include "school/SchoolInfo.h"

#include "EventWorld.h"
#include "support/Calendar.h"

namespace {

using testsupport::DayOf;

// Checks day by day which dated event the daily settlement puts into the queue. Each row of kCases
// gives a date, an age and a school standing; CalendarWorld turns it into a running game with such
// a player, Settle runs one settlement, and the test reads the queue. A row with type 0 expects an
// empty queue, and its year days are not looked at. Year days count 30-day months, so 25 July is 6
// * 30 + 25 = 205. The world's day and the game's own Day must be moved together before settling
// again.
struct CalendarCase {
    const char* what;
    int year, month, day;
    int age;
    int level, grade;      // school level and grade on that day; level 0: no school
    int type;              // the queued event type; 0: nothing
    int firstYearDay;      // the begin day's year day, lowest and highest
    int lastYearDay;
};

// Type numbers as the game saves them.
const std::vector<CalendarCase> kCases = {
    {"birth in the first game year", 2022, 1, 1, 0, 0, 0, 2, 1, 1},
    {"no birth notice in a later year", 2023, 1, 1, 1, 0, 0, 0, 0, 0},
    {"children's day at 3", 2030, 6, 1, 3, 0, 0, 6, 151, 151},
    {"children's day at 6", 2030, 6, 1, 6, 0, 0, 6, 151, 151},
    {"no children's day at 2", 2030, 6, 1, 2, 0, 0, 0, 0, 0},
    {"no children's day at 7", 2030, 6, 1, 7, 0, 0, 0, 0, 0},
    {"toothache in 2025", 2025, 2, 25, 3, 0, 0, 8, 55, 55},
    {"no toothache in 2026", 2026, 2, 25, 4, 0, 0, 0, 0, 0},
    {"kindergarten grade 2 sings", 2030, 1, 3, 4, 1, 2, 9, 121, 121},
    {"kindergarten grade 1 nothing", 2030, 1, 3, 3, 1, 1, 0, 0, 0},
    {"primary 1 eyesight", 2030, 1, 3, 6, 2, 1, 20, 3, 302},
    {"primary 2 wallet", 2030, 1, 3, 7, 2, 2, 11, 3, 302},
    {"primary 3 chess", 2030, 1, 3, 8, 2, 3, 12, 3, 302},
    {"primary 4 chat", 2030, 1, 3, 9, 2, 4, 17, 3, 302},
    {"primary 5 nothing", 2030, 1, 3, 10, 2, 5, 0, 0, 0},
    {"primary 6 copying", 2030, 1, 3, 11, 2, 6, 19, 3, 302},
    {"junior 1 eyesight", 2030, 1, 3, 12, 3, 1, 20, 3, 302},
    {"junior 2 skipping", 2030, 1, 3, 13, 3, 2, 18, 3, 302},
    {"junior 3 chat", 2030, 1, 3, 14, 3, 3, 17, 3, 302},
    {"junior 4 nothing", 2030, 1, 3, 15, 3, 4, 0, 0, 0},
    {"senior 1 nothing on 1/3", 2030, 1, 3, 15, 4, 1, 0, 0, 0},
    {"senior 2 copying", 2030, 1, 3, 16, 4, 2, 19, 3, 302},
    {"senior 3 nothing", 2030, 1, 3, 17, 4, 3, 0, 0, 0},
    {"university nothing on 1/3", 2030, 1, 3, 19, 5, 2, 0, 0, 0},
    {"senior 1 sport meeting", 2030, 7, 25, 15, 4, 1, 13, 205, 214},
    {"university 1 sport meeting", 2030, 7, 25, 18, 5, 1, 13, 205, 214},
    {"senior 2 no sport meeting", 2030, 7, 25, 16, 4, 2, 0, 0, 0},
    {"primary 1 no sport meeting", 2030, 7, 25, 6, 2, 1, 0, 0, 0},
    {"welfare at 23", 2030, 11, 13, 23, 0, 0, 40, 313, 313},
    {"welfare at 44", 2030, 11, 13, 44, 0, 0, 40, 313, 313},
    {"no welfare at 24", 2030, 11, 13, 24, 0, 0, 0, 0, 0},
    {"hooligan at 15", 2030, 10, 27, 15, 0, 0, 21, 297, 297},
    {"hooligan at 25", 2030, 10, 27, 25, 0, 0, 21, 297, 297},
    {"hooligan at 45", 2030, 10, 27, 45, 0, 0, 21, 297, 297},
    {"no hooligan at 35", 2030, 10, 27, 35, 0, 0, 0, 0, 0},
    {"beggar at 8", 2030, 4, 1, 8, 0, 0, 10, 91, 91},
    {"no beggar at 9", 2030, 4, 1, 9, 0, 0, 0, 0, 0},
    {"an ordinary day", 2030, 3, 17, 8, 2, 2, 0, 0, 0},
};

// Builds the player before the school, because the school record is reached through the player. At
// level 0 the record is left as the new person has it.
struct CalendarWorld : EventWorld {
    explicit CalendarWorld(const CalendarCase& c) : EventWorld(DayOf(c.year, c.month, c.day)) {
        SetPlayer(NewPerson(c.age));
        if (c.level > 0) {
            SchoolInfo* s = player->GetSchoolInfo();
            // Puts the level in the hundreds: level 1 gives 1, level 2 gives 101, level 5 gives
            // 401.
            s->SchoolType = (c.level - 1) * 100 + 1;
            // Goes back one 360-day year for each completed grade and 20 days more, so the player
            // is just inside the wanted grade. For grade 3 the school began 2 * 360 + 20 = 740
            // days ago.
            s->BeginDay = day - (c.grade - 1) * 360 - 20;
        }
    }
    void Settle() { gem->DailySettlement(CommonData::GetTimeInfo(day)); }
};

}  // namespace

TEST(EventCalendar, EachDateQueuesItsEvent) {
    for (const CalendarCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Several seeds, so a drawn begin day shows its spread and its bounds.
        for (int seed = 1; seed <= (c.firstYearDay == c.lastYearDay ? 1 : 40); ++seed) {
            // Seeding comes after the world is built, so numbers drawn while making the player do
            // not shift those the settlement draws.
            CalendarWorld w(c);
            eng::Random::InitState(seed);
            w.Settle();
            if (c.type == 0) {
                EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
                continue;
            }
            // Must stop the test on failure, since the next line takes the front of the list.
            ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
            const GameEvent& ev = *w.gem->gameEventList.front();
            EXPECT_EQ(ev.EventType, c.type);
            EXPECT_EQ(ev.EndDay, -1);
            const int yd = CommonData::GetTimeInfo(ev.BeginDay).yearday;
            // A year day alone would also fit a begin day in another year. The latest draw, 3 +
            // 299 = 302, still falls within the same 360-day year.
            EXPECT_EQ(CommonData::GetTimeInfo(ev.BeginDay).year, c.year);
            EXPECT_GE(yd, c.firstYearDay);
            EXPECT_LE(yd, c.lastYearDay);
        }
    }
}

TEST(EventCalendar, TheDrawnOffsetsCoverTheirWholeRange) {
    // 0..299 days after 3 January and 0..9 after 25 July, both ends included.
    struct Spread { int level, grade, month, day, lo, hi; };
    for (Spread s : {Spread{2, 6, 1, 3, 3, 302}, Spread{4, 1, 7, 25, 205, 214}}) {
        // The type and the two year days stay 0 because this test compares with the Spread bounds
        // instead.
        CalendarCase c{"spread", 2030, s.month, s.day, 12, s.level, s.grade, 0, 0, 0};
        // Both start outside the 1 to 360 range of year days, so the first draw replaces them.
        int lo = 999, hi = -1;
        // Seeded once, outside the loop: seeding in each round would repeat the same draw and the
        // range would never fill.
        eng::Random::InitState(7);
        for (int i = 0; i < 6000; ++i) {
            CalendarWorld w(c);
            w.Settle();
            ASSERT_EQ(w.gem->GetGameEventListSize(), 1);
            int yd = CommonData::GetTimeInfo(w.gem->gameEventList.front()->BeginDay).yearday;
            lo = std::min(lo, yd);
            hi = std::max(hi, yd);
            // Ends early once both bounds were seen. A draw beyond a bound, such as 303, keeps hi
            // from ever equalling 302, so the loop runs out and the checks below fail.
            if (lo == s.lo && hi == s.hi) break;
        }
        EXPECT_EQ(lo, s.lo);
        EXPECT_EQ(hi, s.hi);
    }
}

TEST(EventCalendar, TheBirthNoticeIsLogged) {
    eng::LogCapture log;
    // The first row is the birth case, and the capture above has to exist before the settlement
    // writes its lines.
    CalendarWorld w(kCases.front());
    w.Settle();
    EXPECT_TRUE(log.Contains("add SelfBornEvent"));
    EXPECT_TRUE(log.Contains("add gameevent:event_selfborn"));
}

TEST(EventCalendar, UnderTheStopFlagEverythingIsDroppedNotPostponed) {
    for (const CalendarCase& c : kCases) {
        if (c.type == 0) continue;
        SCOPED_TRACE(c.what);
        CalendarWorld w(c);
        w.gem->IsStopAddEvent = true;
        w.Settle();
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
        // Cleared the next day: the rule's date has passed, nothing comes back.
        w.gem->IsStopAddEvent = false;
        // Settle reads the world's day while the game reads gdm->Day, so both move on.
        w.day += 1;
        w.gdm->Day = w.day;
        w.Settle();
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
    }
}

TEST(EventCalendar, ADeadOrMissingPlayerQueuesNothing) {
    for (const CalendarCase& c : kCases) {
        if (c.type == 0) continue;
        SCOPED_TRACE(c.what);
        CalendarWorld w(c);
        // Dead since yesterday, so the player is already dead when the day is settled.
        w.player->SetDead(w.day - 1);
        w.Settle();
        EXPECT_EQ(w.gem->GetGameEventListSize(), 0);
    }
    // Uses the birth row, which queues type 2 when there is a player, so an empty list here comes
    // from the missing player.
    CalendarWorld none(kCases.front());
    none.gdm->FamilyM()->SelfInfo = nullptr;
    none.Settle();
    EXPECT_EQ(none.gem->GetGameEventListSize(), 0);
}
