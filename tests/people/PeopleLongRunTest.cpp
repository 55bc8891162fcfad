/*
 * Lives one seeded world year by year and, after each year, checks the invariants of its persons,
 * saves, reloads, saves again and checks once more. The two save texts must be equal, so whatever
 * Save writes must survive Open unchanged.
 */
#include <gtest/gtest.h>

#include "PeopleLongRun.h"
#include "engine/Clock.h"

// Years lived by the test; the benchmark lives the full 200.
constexpr int kYears = 200;

TEST(PeopleLongRunTest, TwoHundredYearsThroughHeirs) {
    LongRunWorld world(20260101);
    eng::Stopwatch sw;
    for (int y = 0; y < kYears; ++y) {
        world.LiveYear();
        std::string err = world.CheckInvariants();
        ASSERT_EQ(err, "") << "year " << y;
        // The text is opened into the same managers, so the next year goes on from the reloaded
        // state.
        auto texts = world.SaveOpenSave();
        ASSERT_EQ(texts.first, texts.second) << "year " << y;
        err = world.CheckInvariants();
        ASSERT_EQ(err, "") << "after reload, year " << y;
    }
    EXPECT_EQ(world.years, kYears);
    EXPECT_GT(world.heirs + world.newLives, 0);
    // some persons left the game, so ids that stopped resolving were met
    EXPECT_GT(world.leftGame.size(), 0u);
    RecordProperty("persons", world.w.pm->Count());
    RecordProperty("alive", world.Alive());
    RecordProperty("heirs", world.heirs);
    RecordProperty("ms", static_cast<int>(sw.ElapsedMilliseconds()));
    std::cout << "persons " << world.w.pm->Count() << " alive " << world.Alive() << " heirs " << world.heirs
              << " new lives " << world.newLives << " left " << world.leftGame.size() << " ms " << sw.ElapsedMilliseconds() << "\n";
}
