#pragma once
// The improvement courses: the course table, and the price and chance of one
// attendance for a person. No state of its own: a course's effects land in
// the person record.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SectionlessManager.h"
#include "economy/TiShengStruct.h"

class CellDataInfo;
class PeopleInfo;

class TiShengManager : public SectionlessManager {
public:
    // The nine rows; the last is a placeholder that is never listed.
    static const std::vector<TiShengTempInfo>& tishengTempInfo_arr();
    // The row of a course; the caller passes a row that exists.
    static const TiShengTempInfo& GetTiShengTempInfo(TiShengType type);
    // Price in yuan and chance (0..1) of one attendance of the person. An
    // effect that is neither an attribute nor lifespan leaves both as given.
    static void GetTiShengData(const PeopleInfo* peo, TaskRewardType type, int64_t& cost, float& rate);
    // Appends the eight courses in table order; the caller owns them.
    static void GetTiShengList(std::vector<std::unique_ptr<CellDataInfo>>& datelist);

    // An attribute course's price, and the lifespan course's.
    static constexpr int64_t AttrPrice = 800000;
    static constexpr int64_t HealthPrice = 1600000;
    static constexpr int64_t LifePrice = 5000000;
};
