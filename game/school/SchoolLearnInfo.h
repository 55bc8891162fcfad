#pragma once
// A person's knowledge of one subject or major.
#include <cstdint>
#include <string>

#include "core/TempData.h"
#include "school/SchoolManager.h"
#include "core/CellDataInfo.h"

class SchoolLearnInfo : public CellDataInfo {
public:
    SchoolLearnInfo() = default;

    int32_t LearnType = 0;        // SchoolLearnType
    bool IsLearnIng = false;      // taught at the current school
    float TempXueXiaoScoreRate = 0;   // set at graduation, not saved
    float TempStandardScoreRate = 0;  // set at graduation, not saved
    TempData learnlevel{true};

    int64_t GetLearnLevel() const { return learnlevel.GetShowValue(); }
    void AddLearnLevel(int v) { learnlevel.AddValue(v); }
    void SetLearnLevel(int v) { learnlevel.SetValue(v); }

    const SchoolLearnTempInfo& GetConfigInfo() const { return SchoolManager::GetSchoolActivityTempInfo(LearnType); }
    std::string GetName() override { return GetConfigInfo().name; }
    int GetTiLi() const { return GetConfigInfo().tili; }
    std::string FileKey() const { return "skill"; }
    void DailySettlement() {}
};
