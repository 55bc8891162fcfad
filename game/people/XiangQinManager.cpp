/*
 * Holds the venue table and makes new list rows from it. Rows are found by position, so the table
 * must keep the order of the enum.
 */
#include "people/XiangQinManager.h"

const std::vector<XiangQinTempInfo>& XiangQinManager::xiangqinTempInfo_arr() {
    static const std::vector<XiangQinTempInfo> arr = {
        {gongyuan, "公园相亲", 0, 25, "gongyuan"},
        {dianshi, "上飞诚勿扰相亲", 20000, 20, "dianshi"},
        {jiuba, "酒吧邂逅对象", 1000, 25, "jiuba"},
        {tavilohunjia, "tavilo婚介所", 200000, 30, "tavilohunjie"},
        {count, "xxx", 0, 0, "xxx"},
    };
    return arr;
}

const XiangQinTempInfo& XiangQinManager::GetXiangQinTempInfo(XiangQinType type) {
    const auto& arr = xiangqinTempInfo_arr();
    int i = static_cast<int>(type);
    // A type below 0 or above 4 lands on row 4, the placeholder, so a valid reference comes back
    // for any value.
    if (i < 0 || i >= static_cast<int>(arr.size())) i = static_cast<int>(arr.size()) - 1;
    return arr[static_cast<size_t>(i)];
}

void XiangQinManager::GetXiangQinTypeList(std::vector<std::unique_ptr<CellDataInfo>>& datalist) {
    for (int t = gongyuan; t <= tavilohunjia; ++t)
        datalist.push_back(std::make_unique<XiangQinInfo>(static_cast<XiangQinType>(t)));
}
