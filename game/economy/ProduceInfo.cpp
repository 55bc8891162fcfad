#include "economy/ProduceInfo.h"

#include "core/SaveFormatError.h"
#include "economy/SheChiPinManager.h"
#include "engine/Format.h"

bool ProduceInfo::IsArriveMax() const { return GetLevel() >= SheChiPinManager::GetMaxProduceLvl(); }

const ProduceTempInfo& ProduceInfo::GetproduceTempInfo() const {
    return SheChiPinManager::GetproduceTempInfo(Producetype);
}

std::string ProduceInfo::Save() const {
    return eng::Format("<produce type=\"{0}\" lvl=\"{1}\"></produce>", static_cast<int>(Producetype), GetLevel());
}

void ProduceInfo::Open(const eng::XmlNode& e) {
    int32_t t = 0;
    int64_t l = 0;
    if (!eng::ParseInt32(e.attribute("type").value(), t) || !eng::ParseInt64(e.attribute("lvl").value(), l))
        throw SaveFormatError("produce record: bad attribute");
    Producetype = static_cast<ProduceType>(t);
    level.SetValue(l);
}
