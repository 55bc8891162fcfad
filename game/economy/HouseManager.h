#pragma once
// Every house of the game (on sale or owned) and the houses offered this year.
// Saved as the section <housemanager>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "economy/HouseInfo.h"
#include "core/IdOrderedMap.h"

class HouseManager : public IDataManager {
public:
    HouseManager() = default;

    IdOrderedMap<int, std::unique_ptr<HouseInfo>> houseList;  // every house, by id
    std::vector<int32_t> selllist;                            // ids on sale, in offering order
    int32_t __houseKey = 0;                                   // the last id issued
    // The largest counter a game file may hold: room for every market to come.
    static constexpr int32_t MaxHouseKey = 1000000000;

    static constexpr int SellCount = 15;

    static const std::vector<HouseTempInfo>& houseTempInfo_arr();
    static const HouseTempInfo& GetHouseTempInfo(int type);

    void Init() override {}
    std::string FileKey() const override { return "housemanager"; }
    std::string Save() override;
    // Empties the registry and the sell list, then restores them. Throws
    // SaveFormatError on a damaged section.
    void Open(const eng::XmlNode& node) override;

    HouseInfo* GetHouseInfo(int houseKey) const;
    HouseInfo* GeneralHouseInfo();
    void GeneralSellList();
    void YearBeginEvent() { GeneralSellList(); }
    void GetSellHouseList(std::vector<CellDataInfo*>& datalist) const;
    void RemoveSellHouse(int houseid);
    void RemoveHouse(int houseid);
    void RemoveHouse(HouseInfo* info) {
        if (info) RemoveHouse(info->HouseId);
    }
    void BuyHouse(HouseInfo* info, int day);
    void AddHouseKey() { ++__houseKey; }
    void Reset();
    // Changes each time a house leaves the registry (a year's new market,
    // a sale, an opened game), so a screen can tell that its rows show houses
    // that have gone (their addresses may be reused by new ones).
    uint64_t Edition() const { return edition_; }

private:
    void NewEdition() { edition_ = ++lastEdition_; }
    uint64_t edition_ = 0;
    static inline uint64_t lastEdition_ = 0;
};
