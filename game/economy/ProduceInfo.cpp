/*
 * Answers whether an industry record is at the top level, finds its table row by type, and turns
 * it into save text and back. Save and Open share one codec, so both sides agree on attribute
 * names and ranges.
 */
#include "economy/ProduceInfo.h"

#include "core/SaveCodec.h"
#include "economy/SheChiPinManager.h"
#include "engine/Format.h"

bool ProduceInfo::IsArriveMax() const { return GetLevel() >= SheChiPinManager::GetMaxProduceLvl(); }

const ProduceTempInfo& ProduceInfo::GetproduceTempInfo() const {
    return SheChiPinManager::GetproduceTempInfo(Producetype);
}

namespace {

// An industry of the table, unlocked (level 1 up to the table's last level).
const SaveCodec<ProduceInfo>& Codec() {
    using C = SaveCodec<ProduceInfo>;
    // Built on first use. Type takes 0..13 and level 1..30, so a level 0 row lies outside the
    // saved range.
    static const C codec(
        "produce record",
        {
            C::Int32("type", &ProduceInfo::Producetype,
                     SaveDomain::Range(0, static_cast<int64_t>(ProduceType::type_count) - 1)),
            C::Masked64("lvl", &ProduceInfo::level, SaveDomain::Range(1, SheChiPinManager::GetMaxProduceLvl())),
        });
    return codec;
}

}  // namespace

std::string ProduceInfo::Save() const { return Codec().Element("produce", *this, "></produce>"); }

void ProduceInfo::Open(const eng::XmlNode& e) { Codec().Read(e, *this); }
