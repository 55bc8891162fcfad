#pragma once
// The talent table and the drawing of a new talent's level. The manager keeps
// no state: talents live in the persons.
#include <memory>
#include <string>
#include <vector>

#include "core/SectionlessManager.h"
#include "people/TianFuInfo.h"

class PeopleInfo;

class TianFuManager : public SectionlessManager {
public:
    static constexpr int TianFuRowCount = 17;
    static const std::vector<TianFuTempInfo>& tianfuTempInfo_arr();

    static TianFuTempInfo GetTianFuTempInfo(TianFuType tianfuid);
    // "学霸Lv.12"
    static std::string GetTianFuName(TianFuType tianfuid, int lvl);
    static int GetTianFuMaxLvl() { return 99; }
    static int GetPeoTianFuCount() { return 5; }

    // A new talent of that kind with a drawn level (two global draws).
    static std::unique_ptr<TianFuInfo> CreateTienFu(TianFuType type);
    // Creates a talent and gives it to the person, who keeps an older record
    // of the same kind. Returns the record the person now holds for the kind.
    static TianFuInfo* AddTianFu(PeopleInfo* targetpeo, TianFuType tianfuid);
    // Appends new talents of the kinds 6..15.
    static void GetTianFuList(std::vector<std::unique_ptr<TianFuInfo>>& datalist);

    void DailySettlement() {}
};
