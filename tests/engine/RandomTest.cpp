/*
 * Checks the random generator by value: seeded streams against pinned numbers, ranges against
 * their bounds, and scripted generators against the list they were given. A RandomGen carries its
 * own state, while the static Random calls share one global generator, so the tests that use those
 * seed it with InitState first. Scripted numbers come out through the same Range, Value and
 * NextU32 calls as seeded ones, and a draw the script cannot supply throws ScriptedDrawError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "support/ScriptedRandom.h"

using namespace eng;

// The stream of a seed is part of what saved games mean (prices, schools and
// jobs are recomputed from stored seeds), so it is pinned here.
TEST(Random, PinnedSequences) {
    // The 33 that opens this stream is used again by the later tests that seed with 12345.
    RandomGen g(12345);
    std::vector<int32_t> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(g.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int32_t>{33, 90, 40, 13, 51, 9, 53, 72}));

    RandomGen f(-7);
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(f.Range(0.0f, 1.0f));
    // Compared without a tolerance, so even a change in how a draw is rounded to float fails here.
    EXPECT_EQ(floats, (std::vector<float>{0.268708259f, 0.592892885f, 0.141176239f, 0.47741285f}));

    RandomGen r(0);
    EXPECT_EQ(r.NextU32(), 1352222372u);
    EXPECT_EQ(r.NextU32(), 3624271020u);
}

TEST(Random, SameSeedSameStreamWithoutTouchingOthers) {
    RandomGen a(300000007), b(300000007);
    Random::InitState(5);
    int32_t globalFirst = Random::Range(0, 1000000);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Range(-50, 50), b.Range(-50, 50));
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1000000), globalFirst);
    RandomGen c(1), d(2);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += c.NextU32() == d.NextU32();
    // Two unrelated 32-bit streams agree at a given place about once in four billion draws, so
    // three matches in a hundred mean the seeds do not separate them.
    EXPECT_LT(same, 3);
}

TEST(Random, IntegerRangeExcludesMax) {
    RandomGen g(42);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t r = g.Range(3, 8);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 8);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);  // 3..7 all reached
    for (int i = 0; i < 200; ++i) {
        // The widest range there is: its span, 2^32 - 1, does not fit an int32_t, so a signed max
        // - min would overflow. The low end is written as a subtraction because 2147483648 is no
        // int literal.
        int32_t r = g.Range(-2147483647 - 1, 2147483647);
        ASSERT_LT(r, 2147483647);
        ASSERT_EQ(g.Range(-5, -4), -5);
    }
}

TEST(Random, EmptyAndReversedIntegerRangesGiveMinAndStayAligned) {
    RandomGen a(9), b(9);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(10, 2), 10);
    // Two raw draws match the two degenerate calls on a. If Range returned early without drawing,
    // a would lag by two and the later numbers of a stored seed would shift.
    b.NextU32();
    b.NextU32();
    EXPECT_EQ(a.NextU32(), b.NextU32());  // each call consumed exactly one draw
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomGen g(77);
    // Started at the opposite ends, so the first draw replaces them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float r = g.Range(2.0f, 4.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 4.0f);
        float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    // Reversed ends stay between them; equal ends give that value.
    for (int i = 0; i < 500; ++i) {
        float r = g.Range(5.0f, -5.0f);
        ASSERT_GE(r, -5.0f);
        ASSERT_LE(r, 5.0f);
        ASSERT_EQ(g.Range(1.5f, 1.5f), 1.5f);
    }
}

TEST(Random, FloatEndsAreReachable) {
    // Value() has 2^24 steps, so over a few million draws both ends show up.
    RandomGen g(2024);
    bool zero = false, one = false;
    // The seed is fixed, so the number of draws needed is the same on each run; the cap only ends
    // the loop if an end never comes.
    for (int i = 0; i < 60000000 && !(zero && one); ++i) {
        float u = g.Value();
        zero |= u == 0.0f;
        one |= u == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

TEST(Random, ClockGeneratorsDiffer) {
    RandomGen a = RandomGen::FromClock();
    RandomGen b = RandomGen::FromClock();
    int same = 0;
    for (int i = 0; i < 10; ++i) same += a.NextU32() == b.NextU32();
    EXPECT_LT(same, 2);
}

// ---------------------------------------------------------------- scripted draws

TEST(Random, ScriptedGeneratorReturnsTheScriptThenFailsLoudly) {
    // The numbers are the results themselves, not raw draws to be scaled: 49 comes out of Range(0,
    // 100) as 49. One list serves integer, float and raw calls in turn.
    RandomGen g = RandomGen::Scripted({49, 50, 0.25, 7, 0.5, 3});
    EXPECT_TRUE(g.IsScripted());
    EXPECT_EQ(g.Range(0, 100), 49);
    EXPECT_EQ(g.Range(0, 100), 50);
    EXPECT_EQ(g.Value(), 0.25f);
    EXPECT_EQ(g.NextU32(), 7u);
    EXPECT_EQ(g.Range(0.0f, 1.0f), 0.5f);
    EXPECT_EQ(g.Range(3, 3), 3);  // an empty range still takes its value
    EXPECT_EQ(g.ScriptedUsed(), 6u);
    EXPECT_EQ(g.ScriptedLeft(), 0u);
    LogCapture log;
    // Caught by hand because the message matters too: it counts draws from 1 and names the call
    // with its arguments.
    try {
        g.Range(0, 10);
        ADD_FAILURE() << "a seventh draw from a script of six must throw";
    } catch (const ScriptedDrawError& e) {
        EXPECT_NE(std::string(e.what()).find("ran out at draw 7 (Range(0, 10))"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.Contains("ran out at draw 7"));
}

TEST(Random, ScriptedValueTheCallCannotReturnIsRefused) {
    struct Case {
        double value;
        const char* call;
    };
    // Each value breaks one rule: 100 is the excluded max, 2.5 is not whole, 3 is above the float
    // end. NaN compares false with everything, so a test for "too low or too high" alone would let
    // it through.
    const Case cases[] = {{100, "Range(0, 100)"}, {-1, "Range(0, 100)"}, {2.5, "Range(0, 100)"},
                          {1.5, "Value()"},       {-0.1, "Value()"},     {3, "Range(0, 2)f"},
                          {-1, "NextU32()"},      {std::nan(""), "Value()"}};
    for (const Case& c : cases) {
        RandomGen g = RandomGen::Scripted({c.value});
        LogCapture quiet;
        std::string call = c.call;
        auto draw = [&] {
            if (call == "Range(0, 100)") g.Range(0, 100);
            else if (call == "Value()") g.Value();
            else if (call == "Range(0, 2)f") g.Range(0.0f, 2.0f);
            else g.NextU32();
        };
        EXPECT_THROW(draw(), ScriptedDrawError) << c.value << " for " << c.call;
    }
    // The ends a call can give are accepted, reversed float ends included.
    RandomGen g = RandomGen::Scripted({0, 99, 1, 0, -5, 5});
    EXPECT_EQ(g.Range(0, 100), 0);
    EXPECT_EQ(g.Range(0, 100), 99);
    EXPECT_EQ(g.Value(), 1.0f);
    EXPECT_EQ(g.Value(), 0.0f);
    EXPECT_EQ(g.Range(5.0f, -5.0f), -5.0f);
    EXPECT_EQ(g.Range(5.0f, -5.0f), 5.0f);
}

TEST(Random, ScriptedCopiesAreIndependentAndSeedKeepsTheScript) {
    RandomGen a = RandomGen::Scripted({1, 2, 3});
    EXPECT_EQ(a.Range(0, 10), 1);
    // The copy takes the position along with the script: a has used one number, so both go on from
    // 2, each at its own pace.
    RandomGen b = a;
    EXPECT_EQ(b.Range(0, 10), 2);
    EXPECT_EQ(b.Range(0, 10), 3);
    a.Seed(77);  // the script stays in charge
    EXPECT_EQ(a.Range(0, 10), 2);
    // A seeded generator assigned over a scripted one is seeded again.
    a = RandomGen(12345);
    EXPECT_FALSE(a.IsScripted());
    EXPECT_EQ(a.Range(0, 100), 33);
}

TEST(Random, ScriptedGlobalDrawsForOneTestThenTheOldGeneratorIsBack) {
    // This seed gives 33 and then 90, so the last check shows whether the scripted draws moved the
    // seeded stream.
    Random::InitState(12345);
    {
        testsupport::ScriptedRandom draws({49, 50});
        EXPECT_EQ(Random::Range(0, 100), 49);
        EXPECT_EQ(Random::Range(0, 100), 50);
        EXPECT_EQ(draws.Left(), 0u);
        LogCapture quiet;
        // The script is used up by now, and the draw throws instead of falling back to the seeded
        // generator.
        EXPECT_THROW(Random::Value(), ScriptedDrawError);
    }
    EXPECT_FALSE(Random::Global().IsScripted());
    EXPECT_EQ(Random::Range(0, 100), 33);  // the seeded stream goes on where it was
}
