#pragma once
// The marks of the day loop's quiet days, one per place of the registry: 0
// for a person no quiet day visits, else the first day on which one does.
// Finding the places due on a day does not read every mark: each block of
// places keeps a bound no mark of the block is below, and a block whose
// bound lies after the day is passed over whole.
#include <cstddef>
#include <cstdint>
#include <vector>

class QuietWatch {
public:
    // `n` places, none marked.
    void Assign(size_t n);
    void Clear() { Assign(0); }
    void PushBack(int32_t from);
    // Drops a place; the places after it move one down.
    void Erase(size_t place);
    void Set(size_t place, int32_t from);
    int32_t At(size_t place) const { return marks_[place]; }
    size_t Size() const { return marks_.size(); }
    // The first place at or after `place` whose mark is due on `today`
    // (0 < mark <= today), or Size() when there is none. Tightens the
    // bounds of the blocks it passes through.
    size_t NextDue(size_t place, int32_t today);

private:
    static constexpr size_t kBlock = 64;
    void Tighten(size_t block);
    std::vector<int32_t> marks_;
    std::vector<int32_t> low_;  // per block; INT32_MAX for a block without marks
};
