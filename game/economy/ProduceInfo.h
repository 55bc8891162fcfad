#pragma once
// A family industry (a club or an island resort) at its level, and the
// industry table.
#include <cstdint>
#include <string>
#include <vector>

#include "core/TempData.h"
#include "engine/Xml.h"
#include "core/CellDataInfo.h"

enum class ProduceType : int32_t {
    type_motuoche = 0,
    type_car = 1,
    type_feiji = 2,
    type_lunchuan = 3,
    type_daoyu_0 = 4,
    type_daoyu_1 = 5,
    type_daoyu_2 = 6,
    type_daoyu_3 = 7,
    type_daoyu_4 = 8,
    type_daoyu_5 = 9,
    type_daoyu_6 = 10,
    type_daoyu_7 = 11,
    type_daoyu_8 = 12,
    type_daoyu_9 = 13,
    type_count = 14,
};

// A row of the industry table, with the straight-line constants of its terms.
struct ProduceTempInfo {
    ProduceType type = ProduceType::type_motuoche;
    std::string name;
    std::string des;
    int64_t fame0 = 0, fame30 = 0;
    int64_t rate0 = 0, rate30 = 0;
    int64_t income0 = 0, income30 = 0;  // in units of 120,000 yuan
};

// The terms of the next step from a level, and the income at that level.
struct ProduceTermInfo {
    int64_t needshengwang = 0;
    int32_t needshechipinid = -1;
    int64_t needmoneyrate = 0;
    int64_t income = 0;
};

class ProduceInfo : public CellDataInfo {
public:
    ProduceType Producetype = ProduceType::type_motuoche;
    TempData level{true};

    int GetLevel() const { return static_cast<int>(level.GetShowValue()); }
    bool IsUnLock() const { return GetLevel() > 0; }
    void AddLvl() { level.AddValue(1); }
    bool IsArriveMax() const { return GetLevel() >= 30; }
    const ProduceTempInfo& GetproduceTempInfo() const;
    std::string GetName() override { return GetproduceTempInfo().name; }
    std::string GetDes() const { return GetproduceTempInfo().des; }
    // The terms of the next step from the current level (and the income now).
    ProduceTermInfo GetproduceTermInfo() const;

    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);

    static const std::vector<ProduceTempInfo>& producetempinfarr();
    static ProduceTermInfo GetproduceTermInfo(ProduceType type, int lvl);
};
