#pragma once
// A family industry (a club or an island resort) at its level: 0 is not
// created yet, 1..30 created. A row of the industry screen's list.
#include <string>

#include "core/CellDataInfo.h"
#include "core/TempData.h"
#include "economy/ProduceTempInfo.h"
#include "economy/ProduceType.h"
#include "engine/XmlFwd.h"

class ProduceInfo : public CellDataInfo {
public:
    ProduceType Producetype = ProduceType::type_motuoche;
    TempData level{true};

    int GetLevel() const { return static_cast<int>(level.GetShowValue()); }
    bool IsUnLock() const { return GetLevel() > 0; }
    void AddLvl() { level.AddValue(1); }
    bool IsArriveMax() const;
    // The table row of its type.
    const ProduceTempInfo& GetproduceTempInfo() const;
    std::string GetName() override { return GetproduceTempInfo().name; }
    std::string GetDes() const { return GetproduceTempInfo().des; }

    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);
};
