#include "core/TempData.h"

#include "engine/DateTime.h"
#include "engine/Random.h"

namespace {

// The masking generator: private, so drawing offsets never disturbs the
// seeded draws of the global generator. Seeded once from the wall clock: the
// low 32 bits of the tick count, as a signed number, modulo 300000009.
eng::RandomGen& randn() {
    static eng::RandomGen gen([] {
        const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(eng::NowTicks()));
        return static_cast<int32_t>(low % 300000009);
    }());
    return gen;
}

// Two's-complement arithmetic without signed overflow.
int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }
uint64_t U(int64_t v) { return static_cast<uint64_t>(v); }

} // namespace

TempData::TempData(bool /*f*/) {
    const int64_t offset = randn().Range(-999999999, 0);
    initVaule = offset;
    value = offset;
}

TempData::TempData(int init) : initVaule(init), value(init) {}

int64_t TempData::GetShowValue() const { return Wrap(U(value) - U(initVaule)); }

void TempData::SetValue(int64_t v) { value = Wrap(U(v) + U(initVaule)); }

void TempData::AddValue(int64_t addv) { value = Wrap(U(value) + U(addv)); }

void TempData::ChangeValue(int64_t v) { AddValue(v); }

void TempData::ResetValue() { value = initVaule; }
