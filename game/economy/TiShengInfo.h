#pragma once
// One course as a row of the course list.
#include <cstdint>
#include <string>

#include "core/CellDataInfo.h"
#include "economy/TiShengStruct.h"

class PeopleInfo;

class TiShengInfo : public CellDataInfo {
public:
    explicit TiShengInfo(TiShengType id = tisheng_qs) : TiShengId(id) {}

    TiShengType TiShengId = tisheng_qs;

    const TiShengTempInfo& GetTiShengTempInfo() const;
    std::string GetName() override;
    const std::string& GetDes() const;
    TaskRewardType RewardType() const;
    // The price in yuan and the chance of one attendance for the person.
    void GetTiShengData(const PeopleInfo* peo, int64_t& cost, float& rate) const;
    // Unused placeholder text.
    std::string GetCost() const { return "xxxx"; }
};
