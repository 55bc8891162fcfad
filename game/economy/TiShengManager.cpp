/*
 * Holds the course table and works out what one attendance costs and how likely it is to succeed.
 * The price depends only on the kind of effect, while the chance falls as the person's attribute
 * or expected lifespan grows.
 */
#include "economy/TiShengManager.h"

#include <algorithm>

#include "economy/TiShengInfo.h"
#include "economy/WorkManager.h"
#include "people/PeopleInfo.h"

namespace {
// 120 years of 360 days: up to here a year more of life is cheap to learn.
constexpr int LongLife = 43200;
}  // namespace

// Rows follow TiShengType, whose number is the index into them.
const std::vector<TiShengTempInfo>& TiShengManager::tishengTempInfo_arr() {
    // clang-format off
    static const std::vector<TiShengTempInfo> rows = {
        {tisheng_qs, "情商提高课", TaskReward_qs, 1.0f, "花费一定资金提高其情商"},
        {tisheng_zs, "智商提高课", TaskReward_zs, 1.0f, "花费一定资金提高其智商"},
        {tisheng_yz, "颜值提高课", TaskReward_yz, 1.0f, "花费一定资金提高其颜值"},
        {tisheng_lx, "良心提高课", TaskReward_lx, 1.0f, "花费一定资金提高其良心"},
        {tisheng_jk, "健康提高课", TaskReward_jk, 1.0f, "花费一定资金提高其健康"},
        {tisheng_ms, "名声提高课", TaskReward_ms, 1.0f, "花费一定资金提高其名声"},
        {tisheng_xq, "心情提高课", TaskReward_xq, 1.0f, "花费一定资金提高其心情"},
        {tisheng_life, "寿命提高课", TaskReward_life, 1.0f, "花费一定资金提高其寿命"},
        {tisheng_count, "xxx", TaskReward_count, 1.0f, "花费一定资金提高其xxx"},
    };
    // clang-format on
    return rows;
}

// at() throws std::out_of_range for a type without a row; nothing is clamped here.
const TiShengTempInfo& TiShengManager::GetTiShengTempInfo(TiShengType type) {
    return tishengTempInfo_arr().at(static_cast<size_t>(type));
}

// Without a person, cost and rate keep the caller's values, so callers set them beforehand.
void TiShengManager::GetTiShengData(const PeopleInfo* peo, TaskRewardType type, int64_t& cost, float& rate) {
    if (!peo) return;
    if (type >= TaskReward_qs && type <= TaskReward_xq) {
        float v = static_cast<float>(peo->GetPeoAttr(static_cast<PeoAttr>(type - 1)));
        // Falls in a straight line from 0.3 at 0 to 0.01 at 255, and the clamp holds those ends:
        // an attribute of 100 gives about 0.186.
        rate = std::clamp(WorkManager::LinearInterpolation(0, 255, 0.3f, 0.01f, v), 0.01f, 0.3f);
        cost = type == TaskReward_jk ? HealthPrice : AttrPrice;
    } else if (type == TaskReward_life) {
        // The whole span from birth to expected death in days, not the present age. Up to 43200
        // the chance falls from 0.3 to 0.1, so 21600 gives 0.2; beyond that it goes on from 0.1,
        // so 54000 gives about 0.05, and from 64800 it stays at 0.001.
        int d = peo->DateOfYuJiDead - peo->dateofBirth;
        if (d <= LongLife)
            rate = std::clamp(WorkManager::LinearInterpolation(0, LongLife, 0.3f, 0.1f, static_cast<float>(d)), 0.1f, 0.3f);
        else
            rate = std::clamp(WorkManager::LinearInterpolation(0, 21600, 0.1f, 0.001f, static_cast<float>(d - LongLife)),
                              0.001f, 0.1f);
        cost = LifePrice;
    }
}

void TiShengManager::GetTiShengList(std::vector<std::unique_ptr<CellDataInfo>>& datelist) {
    for (int i = 0; i < tisheng_count; ++i) datelist.push_back(std::make_unique<TiShengInfo>(static_cast<TiShengType>(i)));
}
