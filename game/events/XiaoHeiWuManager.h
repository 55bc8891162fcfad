#pragma once
// The detention manager: no state of its own (detention lives in the person
// records); it holds the activity table of the detention screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SectionlessManager.h"
#include "core/CellDataInfo.h"

enum class XiaoHeiWuActivityType : int32_t {
    type_null = 0,
    type_ku = 1,
    type_taopao = 2,
    type_dajia = 3,
    type_haohaobiaoxian = 4,
    type_count = 5,
};

struct XIaoHeiWuActivityTempInfo {
    XiaoHeiWuActivityType learntype = XiaoHeiWuActivityType::type_null;
    std::string name;
    int32_t tili = 0;
    std::string des;
};

// One row of the detention screen's activity list.
class XiaoheiwuActivityInfo : public CellDataInfo {
public:
    XiaoHeiWuActivityType ActivityId = XiaoHeiWuActivityType::type_null;
    const XIaoHeiWuActivityTempInfo& GetConfigInfo() const;
    std::string GetName() override { return GetConfigInfo().name; }
    int GetTiLi() const { return GetConfigInfo().tili; }
    std::string GetDes() const { return GetConfigInfo().des; }
    void DailySettlement() {}
};

class XiaoHeiWuManager : public SectionlessManager {
public:
    static const std::vector<XIaoHeiWuActivityTempInfo>& xiaoheiwuactivityTempInfo();
    static const XIaoHeiWuActivityTempInfo& GetXiaoHeiWuActivityTempInfo(XiaoHeiWuActivityType type);
    // The escape row: the whole list the screen offers (the caller owns it).
    static void GetActivityList(std::vector<std::unique_ptr<CellDataInfo>>& datelist);
};
