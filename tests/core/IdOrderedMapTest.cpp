#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/IdOrderedMap.h"

namespace {

std::vector<int> Keys(const IdOrderedMap<int, std::string>& m) {
    std::vector<int> k;
    for (const auto& it : m) k.push_back(it.first);
    return k;
}

// Every key of `present` is found with its value, none of `absent`.
void ExpectLookups(const IdOrderedMap<int, std::string>& m, const std::vector<int>& present,
                   const std::vector<int>& absent) {
    for (int k : present) {
        const std::string* v = m.Find(k);
        ASSERT_NE(v, nullptr) << k;
        EXPECT_EQ(*v, std::to_string(k));
    }
    for (int k : absent) EXPECT_FALSE(m.Contains(k)) << k;
}

}  // namespace

// Large enough to leave the linear scan behind; ids with gaps, as in a
// registry some persons left.
TEST(IdOrderedMapTest, AscendingKeysAreFoundAcrossGapsAndErasures) {
    IdOrderedMap<int, std::string> m;
    std::vector<int> keys;
    for (int k = 3; k <= 120; k += 3) {
        keys.push_back(k);
        EXPECT_TRUE(m.TryAdd(k, std::to_string(k)).second);
    }
    ExpectLookups(m, keys, {0, 1, 2, 4, 59, 121, -3});
    EXPECT_FALSE(m.TryAdd(60, "again").second);
    EXPECT_EQ(*m.Find(60), "60");

    ASSERT_TRUE(m.Erase(60));
    ASSERT_TRUE(m.Erase(3));
    ASSERT_TRUE(m.Erase(120));
    EXPECT_FALSE(m.Erase(60));
    std::erase(keys, 60);
    std::erase(keys, 3);
    std::erase(keys, 120);
    ExpectLookups(m, keys, {3, 60, 120});
    EXPECT_EQ(Keys(m), keys);

    m.Put(30, "30");
    m.Put(200, "200");
    keys.push_back(200);
    ExpectLookups(m, keys, {60});
    EXPECT_EQ(Keys(m), keys);
}

// The lookup narrows its search by how far a key lies from both ends: dense
// runs, one gap, negative keys and the ends of the int range all resolve.
TEST(IdOrderedMapTest, AscendingLookupsHoldForDenseRunsAndTheEndsOfTheRange) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    std::vector<int> gapped;
    for (int k = 1; k <= 100; ++k)
        if (k != 50) gapped.push_back(k);
    std::vector<int> signs;
    for (int k = -40; k <= 40; ++k)
        if (k != 0) signs.push_back(k);
    std::vector<int> ends{kMin, kMin + 1, kMin + 2, -1, 0, 1};
    for (int k = 0; k < 20; ++k) ends.push_back(kMax - 20 + k);
    ends.push_back(kMax);
    for (const std::vector<int>& keys : {gapped, signs, ends}) {
        IdOrderedMap<int, std::string> m;
        for (int k : keys) m.TryAdd(k, std::to_string(k));
        std::vector<int> absent;
        for (size_t i = 0; i + 1 < keys.size(); ++i)
            if (static_cast<long long>(keys[i + 1]) - keys[i] > 1) absent.push_back(keys[i] + 1);
        if (keys.front() > kMin) absent.push_back(keys.front() - 1);
        if (keys.back() < kMax) absent.push_back(keys.back() + 1);
        ExpectLookups(m, keys, absent);
    }
}

// A key below the last one, added to a large map or to a small one that
// grows afterwards, leaves every key found and the insertion order kept.
TEST(IdOrderedMapTest, AKeyOutOfOrderKeepsEveryLookup) {
    struct Case {
        int late, after;
    };
    for (Case c : {Case{5, 10}, Case{15, 200}, Case{35, 300}}) {
        const int late = c.late;
        IdOrderedMap<int, std::string> m;
        std::vector<int> keys;
        for (int k = 10; k <= 300; k += 10) {
            keys.push_back(k);
            m.TryAdd(k, std::to_string(k));
            if (k == c.after) {
                keys.push_back(late);
                m.TryAdd(late, std::to_string(late));
            }
        }
        ExpectLookups(m, keys, {1, 25, 301});
        EXPECT_EQ(Keys(m), keys);
        ASSERT_TRUE(m.Erase(late));
        std::erase(keys, late);
        ExpectLookups(m, keys, {late});
        m.Clear();
        EXPECT_TRUE(m.empty());
        for (int k = 100; k >= 1; --k) m.TryAdd(k, std::to_string(k));
        ExpectLookups(m, {1, 50, 100}, {0, 101});
    }
}
