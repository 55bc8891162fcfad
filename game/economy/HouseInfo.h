#pragma once
// One house of the game, on sale or owned; its price is recomputed from its
// seed on every use.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

enum HouseType : int32_t {
    HouseType_1 = 0,
    HouseType_2 = 1,
    HouseType_3 = 2,
    HouseType_4 = 3,
    HouseType_5 = 4,
    HouseType_6 = 5,
    HouseType_7 = 6,
    HouseType_8 = 7,
    HouseType_9 = 8,
    HouseType_10 = 9,
    HouseType_11 = 10,
    HouseType_12 = 11,
    HouseType_13 = 12,
    HouseType_14 = 13,
    HouseType_15 = 14,
    HouseType_16 = 15,
    HouseType_17 = 16,
    HouseType_18 = 17,
    HouseType_cout = 18,
};

// A row of the house table.
struct HouseTempInfo {
    int32_t houseid = 0;
    std::string name;
    int64_t price = 0;  // base price in units of 10,000 yuan
    int32_t peonum = 0;
    std::string des;
};

class HouseInfo : public CellDataInfo {
public:
    HouseInfo() = default;
    explicit HouseInfo(int hId);

    int32_t HouseId = 0;
    int32_t HouseType = 0;
    int32_t Seed = 0;
    int32_t BuyTime = 0;
    int64_t BuyPrice = 0;
    // A house's seed is drawn in MinSeed..MaxSeed-1.
    static constexpr int32_t MinSeed = 10;
    static constexpr int32_t MaxSeed = 1000000;

    const HouseTempInfo& GetHouseTempInfo() const;
    std::string GetName() override;
    std::string GetDes() const;
    int GetPeoNum() const;
    // The market price of the current game year, in yuan.
    int64_t GetPrice() const;
    // The price in a given game year.
    int64_t GetPriceInYear(int year) const;
    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);
    void Reset() {}
};
