#include "school/KaoShiInfo.h"

#include "school/KaoShiManager.h"

std::string KaoShiInfo::GetName() {
    const KaoShiTempInfo* row = KaoShiManager::GetKaoShiTempInfo(CurSchoolType, CurSchoolLearnType, TitleId);
    return row ? row->name : "???";
}

std::string KaoShiInfo::AnswerDes(int index) const {
    const KaoShiTempInfo* row = KaoShiManager::GetKaoShiTempInfo(CurSchoolType, CurSchoolLearnType, TitleId);
    return row ? row->GetXuanXiangBySeed(Number, index) : "???";
}

int KaoShiInfo::Answer() const {
    const KaoShiTempInfo* row = KaoShiManager::GetKaoShiTempInfo(CurSchoolType, CurSchoolLearnType, TitleId);
    return row ? row->GetAnswerBySeed(Number) : -1;
}
