#include "school/KaoShiInfo.h"

#include "school/KaoShiManager.h"

std::string KaoShiInfo::GetName() {
    const KaoShiTempInfo* row = KaoShiManager::GetKaoShiTempInfo(CurSchoolType, CurSchoolLearnType, TitleId);
    return row ? row->name : "???";
}
