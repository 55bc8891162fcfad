/*
 * Answers the name, costs and icon path of a venue by looking its type up in the manager's table
 * on each call, so no copies can go stale.
 */
#include "people/XiangQinInfo.h"

#include "people/XiangQinManager.h"

const XiangQinTempInfo& XiangQinInfo::GetXiangQinTempInfo() const {
    return XiangQinManager::GetXiangQinTempInfo(XiangQinType);
}

std::string XiangQinInfo::GetName() { return GetXiangQinTempInfo().name; }
int XiangQinInfo::GetTili() const { return GetXiangQinTempInfo().tili; }
int XiangQinInfo::GetMoney() const { return GetXiangQinTempInfo().money; }
std::string XiangQinInfo::GetIcon() const { return "xiangqin/" + GetXiangQinTempInfo().filename; }
