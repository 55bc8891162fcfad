#pragma once
// Fixed-size slots carved from large chunks, for records made by the
// thousand and visited one after another: records made in a row lie side by
// side, and a chunk is one large page of memory where the system offers
// them, so that walking thousands of records does not miss the address
// cache on every one. A freed slot is reused by the next Take; the chunks
// live as long as the pool.
#include <cstddef>
#include <vector>

namespace eng {

class SlotPool {
public:
    // Slots of `size` bytes at `align` (a power of two, at most the size of
    // a chunk); a size smaller than a pointer is rounded up to one.
    SlotPool(std::size_t size, std::size_t align);
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // A slot of the pool's size, uninitialised. Throws std::bad_alloc.
    void* Take();
    // Hands back a slot that Take returned.
    void Give(void* p) noexcept;

    std::size_t SlotSize() const { return size_; }
    std::size_t SlotsPerChunk() const { return perChunk_; }
    std::size_t Chunks() const { return chunks_.size(); }
    // The size of a chunk: one large memory page.
    static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

private:
    struct Slot {
        Slot* next;
    };
    void Grow();
    std::size_t size_;
    std::size_t align_;
    std::size_t perChunk_;
    Slot* free_ = nullptr;
    std::vector<void*> chunks_;
};

}  // namespace eng
