#pragma once
// The blind-date venues. The manager keeps no state of its own.
#include <memory>
#include <string>
#include <vector>

#include "core/SectionlessManager.h"
#include "people/XiangQinInfo.h"

class XiangQinManager : public SectionlessManager {
public:
    // Five rows by venue; row 4 is a placeholder.
    static const std::vector<XiangQinTempInfo>& xiangqinTempInfo_arr();
    // The row of a venue; a type outside the table gives the placeholder row.
    static const XiangQinTempInfo& GetXiangQinTempInfo(XiangQinType type);
    // Appends the four venues 0..3 in order.
    static void GetXiangQinTypeList(std::vector<std::unique_ptr<CellDataInfo>>& datalist);

};
