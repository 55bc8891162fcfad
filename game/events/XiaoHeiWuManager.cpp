/*
 * Holds the fixed table of detention activities, looks rows up by type, and builds the list
 * offered on the detention screen. List records carry only a type; their name, cost and
 * description are read from the table when asked for.
 */
#include "events/XiaoHeiWuManager.h"

#include <algorithm>

const std::vector<XIaoHeiWuActivityTempInfo>& XiaoHeiWuManager::xiaoheiwuactivityTempInfo() {
    // The type is used as the index, so rows must stay in enum order with no gaps.
    static const std::vector<XIaoHeiWuActivityTempInfo> t = {
        {XiaoHeiWuActivityType::type_null, "begin", 0, "xxxxx！"},
        {XiaoHeiWuActivityType::type_ku, "哭", 0, "眼眶中突然掉下什么东西，潮湿地划过我的脸颊！"},
        {XiaoHeiWuActivityType::type_taopao, "逃跑", 100, "趁tavilo不注意，偷摸溜走！"},
        {XiaoHeiWuActivityType::type_dajia, "打架", 0, "谁不服我我就教育谁！"},
        {XiaoHeiWuActivityType::type_haohaobiaoxian, "好好表现", 0, "xxxxx！"},
        {XiaoHeiWuActivityType::type_count, "end", 0, "xxxxx！"},
    };
    return t;
}

const XIaoHeiWuActivityTempInfo& XiaoHeiWuManager::GetXiaoHeiWuActivityTempInfo(XiaoHeiWuActivityType type) {
    const auto& t = xiaoheiwuactivityTempInfo();
    // Out-of-range types land on the end rows: -3 reads row 0 and 9 reads row 5.
    int i = std::clamp(static_cast<int>(type), 0, static_cast<int>(t.size()) - 1);
    return t[static_cast<size_t>(i)];
}

const XIaoHeiWuActivityTempInfo& XiaoheiwuActivityInfo::GetConfigInfo() const {
    return XiaoHeiWuManager::GetXiaoHeiWuActivityTempInfo(ActivityId);
}

// Appends to the list without clearing it, so the caller passes an empty one.
void XiaoHeiWuManager::GetActivityList(std::vector<std::unique_ptr<CellDataInfo>>& datelist) {
    auto a = std::make_unique<XiaoheiwuActivityInfo>();
    a->ActivityId = XiaoHeiWuActivityType::type_taopao;
    datelist.push_back(std::move(a));
}
