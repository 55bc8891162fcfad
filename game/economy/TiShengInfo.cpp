/*
 * Answers every question about a course from the table row of its TiShengId; price and chance also
 * need the person and are worked out by TiShengManager from the row's reward kind.
 */
#include "economy/TiShengInfo.h"

#include "economy/TiShengManager.h"

const TiShengTempInfo& TiShengInfo::GetTiShengTempInfo() const { return TiShengManager::GetTiShengTempInfo(TiShengId); }

std::string TiShengInfo::GetName() { return GetTiShengTempInfo().name; }

const std::string& TiShengInfo::GetDes() const { return GetTiShengTempInfo().des; }

TaskRewardType TiShengInfo::RewardType() const { return GetTiShengTempInfo().taskrewardtype; }

void TiShengInfo::GetTiShengData(const PeopleInfo* peo, int64_t& cost, float& rate) const {
    TiShengManager::GetTiShengData(peo, RewardType(), cost, rate);
}
