/*
 * Writes one relief project's state as an XML element and reads it back, taking its fixed data
 * from SheChiPinManager's table by id.
 */
#include "economy/FuPinCellInfo.h"

#include "core/SaveFormatError.h"
#include "economy/SheChiPinManager.h"
#include "engine/Format.h"
#include "engine/Xml.h"

const FuPinStruct& FuPinCellInfo::GetFuPinStruct(int nid) { return SheChiPinManager::GetFuPinInfo(nid); }

// Open reads these same three attribute names, so both must change together.
std::string FuPinCellInfo::Save() const {
    return eng::Format("<fupin id=\"{0}\"  isown=\"{1}\"  fupincount=\"{2}\" />", GoodsId, IsOwn ? 1 : 0,
                       static_cast<long long>(GetFuPinCount()));
}

void FuPinCellInfo::Open(const eng::XmlNode& e) {
    int32_t id = 0, own = 0;
    int64_t c = 0;
    if (!eng::ParseInt32(e.attribute("id").value(), id) || !eng::ParseInt32(e.attribute("isown").value(), own) ||
        !eng::ParseInt64(e.attribute("fupincount").value(), c))
        throw SaveFormatError("fupin record: bad attribute");
    // Funded or not this year; funded once a year at most.
    if (own != 0 && own != 1) throw SaveFormatError("fupin record: bad isown");
    if (c < 0 || c > MaxFuPinCount) throw SaveFormatError("fupin record: bad fupincount");
    // Assigned only after each check has passed, so a record that throws leaves the object as it
    // was.
    GoodsId = id;
    IsOwn = own == 1;
    fupincount.SetValue(c);
}
