/*
 * Keeps day marks in blocks with a lower bound each, so a search can skip blocks. Set and PushBack
 * only lower a bound, which may therefore lag behind; Erase and NextDue recompute it.
 */
#include "people/QuietWatch.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t kNone = std::numeric_limits<int32_t>::max();

}  // namespace

void QuietWatch::Assign(size_t n) {
    marks_.assign(n, 0);
    // Rounds up, so a partly filled block has a bound too: 130 places need 3.
    low_.assign((n + kBlock - 1) / kBlock, kNone);
}

void QuietWatch::PushBack(int32_t from) {
    if (marks_.size() % kBlock == 0) low_.push_back(kNone);
    marks_.push_back(0);
    Set(marks_.size() - 1, from);
}

void QuietWatch::Erase(size_t place) {
    if (place >= marks_.size()) return;
    marks_.erase(marks_.begin() + static_cast<long>(place));
    // every block from the place's own on holds other places now
    low_.resize((marks_.size() + kBlock - 1) / kBlock);
    for (size_t b = place / kBlock; b < low_.size(); ++b) Tighten(b);
}

void QuietWatch::Set(size_t place, int32_t from) {
    marks_[place] = from;
    int32_t& low = low_[place / kBlock];
    // Raising or clearing a mark leaves the bound too low, which costs a scan but hides no due
    // place.
    if (from != 0 && from < low) low = from;
}

size_t QuietWatch::NextDue(size_t place, int32_t today) {
    const size_t n = marks_.size();
    while (place < n) {
        const size_t b = place / kBlock;
        const size_t end = std::min(n, (b + 1) * kBlock);
        if (low_[b] <= today) {
            for (; place < end; ++place) {
                const int32_t m = marks_[place];
                if (m != 0 && m <= today) return place;
            }
            // Reached when nothing from `place` on was due; the recomputation still covers the
            // whole block, including earlier marks.
            Tighten(b);
        }
        place = end;
    }
    return n;
}

void QuietWatch::Tighten(size_t block) {
    const size_t begin = block * kBlock;
    const size_t end = std::min(marks_.size(), begin + kBlock);
    int32_t low = kNone;
    for (size_t i = begin; i < end; ++i)
        if (marks_[i] != 0 && marks_[i] < low) low = marks_[i];
    low_[block] = low;
}
