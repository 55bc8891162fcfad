// Seeded random playthroughs of the whole game (tests/support/MonkeyPlay.h).
// The suite plays the kept seeds; a long run is asked for with
//   LIFE_MONKEY_SEEDS=<count> LIFE_MONKEY_YEARS=<years> [LIFE_MONKEY_FIRST=<seed>]
//   test_ui --gtest_filter=MonkeyTest.Soak
// (scripts/soak.sh runs it in parallel processes and sums the figures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "support/MonkeyPlay.h"

namespace {

// An unset and an empty variable both give the default. Text that is no number becomes 0 through
// atoi, so LIFE_MONKEY_SEEDS=abc skips the soak.
int EnvInt(const char* name, int def) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : def;
}

std::vector<std::pair<uint32_t, int>> KeptSeeds() {
    std::ifstream in(std::string(LIFE_SOURCE_DIR) + "/tests/fuzz/regressions/monkey/seeds.txt");
    std::vector<std::pair<uint32_t, int>> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        uint32_t seed = 0;
        int years = 0;
        // Both numbers must parse or the line is dropped without a message. Text after them is
        // ignored: "12 30 note" gives seed 12 with 30 years.
        if (ss >> seed >> years) out.emplace_back(seed, years);
    }
    return out;
}

}  // namespace

TEST(MonkeyTest, KeptSeeds) {
    auto seeds = KeptSeeds();
    // A seeds file that cannot be opened reads as an empty list, which would otherwise pass
    // without playing anything.
    ASSERT_FALSE(seeds.empty());
    for (auto [seed, years] : seeds) {
        testsupport::MonkeyPlay m(seed);
        auto r = m.Run(years);
        // The first bad seed ends this test, while the soak below records a failure and goes on to
        // the next seed.
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_EQ(r.years, years) << "seed " << seed;
    }
}

TEST(MonkeyTest, Soak) {
    const int count = EnvInt("LIFE_MONKEY_SEEDS", 0);
    if (count <= 0) GTEST_SKIP() << "set LIFE_MONKEY_SEEDS (and LIFE_MONKEY_YEARS) for a long run";
    const int years = EnvInt("LIFE_MONKEY_YEARS", 100);
    const int first = EnvInt("LIFE_MONKEY_FIRST", 1000);
    eng::Stopwatch sw;
    int failures = 0, lives = 0, heirs = 0;
    long long totalYears = 0, actions = 0;
    for (int i = 0; i < count; ++i) {
        // Seeds are consecutive: first 1000 and count 3 play 1000, 1001 and 1002. Runs side by
        // side need first values at least count apart, or they repeat each other's games.
        testsupport::MonkeyPlay m(static_cast<uint32_t>(first + i));
        auto r = m.Run(years);
        // The figures are added before the result is checked, so the totals also hold the part a
        // failed run played.
        totalYears += r.years;
        lives += r.lives;
        heirs += r.heirs;
        actions += r.actions;
        if (!r.ok) {
            ++failures;
            ADD_FAILURE() << r.failure;
        }
    }
    std::printf("monkey: seeds %d years %lld lives %d heirs %d actions %lld failures %d ms %lld\n", count, totalYears,
                lives, heirs, actions, failures, static_cast<long long>(sw.ElapsedMilliseconds()));
}
