#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "people/QuietWatch.h"

namespace {

// The places NextDue walks to on `today`, and the places a plain scan of
// the same marks finds.
std::vector<size_t> Walked(QuietWatch& w, int32_t today) {
    std::vector<size_t> got;
    for (size_t i = w.NextDue(0, today); i < w.Size(); i = w.NextDue(i + 1, today)) got.push_back(i);
    return got;
}

std::vector<size_t> Scanned(const std::vector<int32_t>& marks, int32_t today) {
    std::vector<size_t> want;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i] != 0 && marks[i] <= today) want.push_back(i);
    return want;
}

}  // namespace

// Marks on both sides of the blocks' edges, and days before, on and after them.
TEST(QuietWatchTest, EveryDuePlaceIsFoundAcrossTheBlocks) {
    QuietWatch w;
    w.Assign(300);
    std::vector<int32_t> marks(300, 0);
    struct Mark {
        size_t place;
        int32_t from;
    };
    for (Mark m : {Mark{0, 5}, Mark{63, 1}, Mark{64, 9}, Mark{127, 9}, Mark{128, 30}, Mark{200, 2}, Mark{299, 7}}) {
        w.Set(m.place, m.from);
        marks[m.place] = m.from;
    }
    for (int32_t day : {0, 1, 4, 5, 8, 9, 29, 30, 1000}) EXPECT_EQ(Walked(w, day), Scanned(marks, day)) << day;
    // a mark raised, and one taken away
    w.Set(63, 20);
    marks[63] = 20;
    w.Set(200, 0);
    marks[200] = 0;
    for (int32_t day : {1, 2, 19, 20}) EXPECT_EQ(Walked(w, day), Scanned(marks, day)) << day;
}

// A long mixed run of marks, erasures and new places against a plain list
// of marks: the walk finds the same places after every step.
TEST(QuietWatchTest, MarksErasuresAndNewPlacesMatchAPlainScan) {
    eng::RandomGen rng(20261230);
    QuietWatch w;
    w.Assign(150);
    std::vector<int32_t> marks(150, 0);
    for (int step = 0; step < 3000; ++step) {
        const int op = rng.Range(0, 10);
        if (op < 6 && !marks.empty()) {
            const size_t at = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(marks.size())));
            const int32_t from = rng.Range(0, 3) == 0 ? 0 : rng.Range(1, 400);
            w.Set(at, from);
            marks[at] = from;
        } else if (op < 8 && !marks.empty()) {
            const size_t at = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(marks.size())));
            w.Erase(at);
            marks.erase(marks.begin() + static_cast<long>(at));
        } else {
            const int32_t from = rng.Range(0, 2) == 0 ? 0 : rng.Range(1, 400);
            w.PushBack(from);
            marks.push_back(from);
        }
        ASSERT_EQ(w.Size(), marks.size());
        const int32_t day = rng.Range(0, 420);
        ASSERT_EQ(Walked(w, day), Scanned(marks, day)) << "step " << step << " day " << day;
    }
}
