/*
 * Hands out equal slots from large chunks through a free list whose links sit in the free slots
 * themselves. Take pops the head and Give pushes, so the slot returned last is reused first and
 * its first bytes are overwritten.
 */
#include "engine/SlotPool.h"

#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {

std::size_t RoundUp(std::size_t v, std::size_t to) { return (v + to - 1) / to * to; }

}  // namespace

SlotPool::SlotPool(std::size_t size, std::size_t align) : align_(align) {
    if (align == 0 || (align & (align - 1)) != 0 || align > kChunkBytes)
        throw std::invalid_argument("SlotPool: the alignment must be a power of two no larger than a chunk");
    // Rounding to the alignment keeps every slot aligned: size 20 at align 8 gives 24 bytes, hence
    // 87381 slots per chunk.
    size_ = RoundUp(size < sizeof(Slot) ? sizeof(Slot) : size, align < alignof(Slot) ? alignof(Slot) : align);
    if (size_ > kChunkBytes) throw std::invalid_argument("SlotPool: a slot must fit in a chunk");
    perChunk_ = kChunkBytes / size_;
}

SlotPool::~SlotPool() {
    for (void* c : chunks_) ::operator delete(c, std::align_val_t(kChunkBytes));
}

void* SlotPool::Take() {
    if (!free_) Grow();
    Slot* s = free_;
    free_ = s->next;
    return s;
}

void SlotPool::Give(void* p) noexcept {
    auto* s = static_cast<Slot*>(p);
    s->next = free_;
    free_ = s;
}

void SlotPool::Grow() {
    // Reserved first so that push_back cannot throw and leak the new chunk.
    chunks_.reserve(chunks_.size() + 1);
    void* chunk = ::operator new(kChunkBytes, std::align_val_t(kChunkBytes));
    chunks_.push_back(chunk);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // only advice: without large pages the chunk works the same
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
#endif
    // the slots in address order, so records made in a row lie in a row
    auto* bytes = static_cast<unsigned char*>(chunk);
    // Pushed from the last slot down, which leaves the lowest address on top.
    for (std::size_t i = perChunk_; i-- > 0;) Give(bytes + i * size_);
}

}  // namespace eng
