#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/SlotPool.h"

namespace {

std::uintptr_t Addr(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

// More slots than one chunk holds: every slot aligned, none overlapping
// another, and slots taken in a row lie in a row within a chunk.
TEST(SlotPoolTest, SlotsAreAlignedDisjointAndInARow) {
    struct Case {
        std::size_t size, align;
    };
    for (Case c : {Case{896, 64}, Case{24, 8}, Case{1, 1}, Case{100, 32}}) {
        eng::SlotPool pool(c.size, c.align);
        ASSERT_GE(pool.SlotSize(), c.size);
        ASSERT_EQ(pool.SlotSize() % c.align, 0u);
        const std::size_t n = pool.SlotsPerChunk() + 10;
        std::vector<unsigned char*> slots;
        for (std::size_t i = 0; i < n; ++i) {
            auto* p = static_cast<unsigned char*>(pool.Take());
            ASSERT_EQ(Addr(p) % c.align, 0u) << c.size;
            std::memset(p, static_cast<int>(i & 0xff), c.size);
            slots.push_back(p);
        }
        EXPECT_EQ(pool.Chunks(), 2u);
        for (std::size_t i = 1; i < pool.SlotsPerChunk(); ++i)
            EXPECT_EQ(slots[i] - slots[i - 1], static_cast<std::ptrdiff_t>(pool.SlotSize()));
        std::vector<unsigned char*> sorted = slots;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i)
            EXPECT_GE(Addr(sorted[i]) - Addr(sorted[i - 1]), pool.SlotSize());
        // what was written to each slot is still there: no slot shares bytes
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(slots[i][c.size - 1], static_cast<unsigned char>(i & 0xff));
    }
}

// A slot handed back is the next one taken; the pool grows only when none
// is free.
TEST(SlotPoolTest, AFreedSlotIsReusedBeforeTheChunkGrows) {
    eng::SlotPool pool(64, 64);
    std::vector<void*> slots;
    for (std::size_t i = 0; i < pool.SlotsPerChunk(); ++i) slots.push_back(pool.Take());
    EXPECT_EQ(pool.Chunks(), 1u);
    pool.Give(slots[7]);
    pool.Give(slots[3]);
    EXPECT_EQ(pool.Take(), slots[3]);
    EXPECT_EQ(pool.Take(), slots[7]);
    EXPECT_EQ(pool.Chunks(), 1u);
    std::set<void*> all(slots.begin(), slots.end());
    EXPECT_EQ(all.count(pool.Take()), 0u);
    EXPECT_EQ(pool.Chunks(), 2u);
}

TEST(SlotPoolTest, ImpossibleShapesAreRefused) {
    EXPECT_THROW(eng::SlotPool(64, 48), std::invalid_argument);
    EXPECT_THROW(eng::SlotPool(64, 0), std::invalid_argument);
    EXPECT_THROW(eng::SlotPool(eng::SlotPool::kChunkBytes + 1, 8), std::invalid_argument);
}
