/*
 * Pins down a 64-bit counter that stores its number shifted by an offset kept per object. The
 * offset is the start value, either given or drawn at random, and the shown number is the stored
 * value minus that offset, so a new object shows 0 whatever it started with. Setting, adding and
 * resetting change the stored value and leave the offset as it was. The later tests push the sum
 * past the ends of int64_t and expect a wrap that cancels out when the number is shown.
 */
#include "core/TempData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "engine/Random.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(TempDataTest, FreshValuesShowZero) {
    EXPECT_EQ(TempData().GetShowValue(), 0);
    EXPECT_EQ(TempData(true).GetShowValue(), 0);
    EXPECT_EQ(TempData(false).GetShowValue(), 0);
    EXPECT_EQ(TempData(0).GetShowValue(), 0);
    EXPECT_EQ(TempData(12345).GetShowValue(), 0);
    EXPECT_EQ(TempData(12345).GetInitValue(), 12345);
    EXPECT_EQ(TempData(-7).GetInitValue(), -7);  // widened with its sign
    EXPECT_EQ(TempData().GetInitValue(), 0);
}

TEST(TempDataTest, RandomOffsetsLieBelowZeroAndDiffer) {
    std::set<int64_t> offsets;
    for (int i = 0; i < 50; ++i) {
        const TempData t(true);
        EXPECT_GE(t.GetInitValue(), -999999999);
        EXPECT_LE(t.GetInitValue(), -1);
        EXPECT_EQ(t.value, t.initVaule);
        offsets.insert(t.GetInitValue());
    }
    // Fifty draws from about a billion offsets should hardly clash; asking for more than 40 leaves
    // room for a rare repeat but fails on a constant offset.
    EXPECT_GT(offsets.size(), 40u);
}

TEST(TempDataTest, MaskingLeavesTheGlobalGeneratorAlone) {
    eng::Random::InitState(2022);
    const int a = eng::Random::Range(0, 1000000);
    const int b = eng::Random::Range(0, 1000000);
    eng::Random::InitState(2022);
    const int a2 = eng::Random::Range(0, 1000000);
    // Were these offsets drawn from the global generator, b2 would be a later number of the
    // sequence than b.
    for (int i = 0; i < 10; ++i) TempData t(true);
    const int b2 = eng::Random::Range(0, 1000000);
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, b2);
}

TEST(TempDataTest, SetAddReset) {
    TempData t(true);
    const int64_t offset = t.GetInitValue();
    t.SetValue(5);
    EXPECT_EQ(t.GetShowValue(), 5);
    t.AddValue(-7);
    EXPECT_EQ(t.GetShowValue(), -2);
    t.ChangeValue(10);
    EXPECT_EQ(t.GetShowValue(), 8);
    t.ResetValue();
    EXPECT_EQ(t.GetShowValue(), 0);
    EXPECT_EQ(t.GetInitValue(), offset);
    EXPECT_EQ(t.value, offset);
}

TEST(TempDataTest, ShownNumberIsExactAtTheLimitsWhateverTheOffset) {
    const int offsets[] = {0, -1, 1, -999999999, std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max()};
    const int64_t values[] = {kMax, kMin, 0, -1, 1, kMax - 1, kMin + 1};
    for (int off : offsets) {
        for (int64_t v : values) {
            TempData t(off);
            t.SetValue(v);
            EXPECT_EQ(t.GetShowValue(), v) << "offset " << off << " value " << v;
            EXPECT_EQ(t.GetInitValue(), off);
        }
    }
}

TEST(TempDataTest, ArithmeticWrapsModulo2To64) {
    TempData t(-999999999);
    t.SetValue(kMax);
    t.AddValue(1);
    EXPECT_EQ(t.GetShowValue(), kMin);
    t.AddValue(-1);
    EXPECT_EQ(t.GetShowValue(), kMax);
    t.SetValue(kMin);
    t.ChangeValue(-1);
    EXPECT_EQ(t.GetShowValue(), kMax);
    t.AddValue(kMin);  // kMax + kMin = -1
    EXPECT_EQ(t.GetShowValue(), -1);

    TempData u(std::numeric_limits<int>::max());
    u.SetValue(kMax);  // value itself wraps past the int64 range
    EXPECT_EQ(u.GetShowValue(), kMax);
    u.AddValue(kMax);
    // kMax + kMax is 2^64 - 2, which wraps to -2.
    EXPECT_EQ(u.GetShowValue(), -2);
}

TEST(TempDataTest, CopiesAreIndependent) {
    TempData a(true);
    a.SetValue(100);
    TempData b = a;
    EXPECT_EQ(b.GetInitValue(), a.GetInitValue());
    b.AddValue(50);
    EXPECT_EQ(a.GetShowValue(), 100);
    EXPECT_EQ(b.GetShowValue(), 150);
}

} // namespace
