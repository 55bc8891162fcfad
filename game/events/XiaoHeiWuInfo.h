#pragma once
// A person's detention record (the small dark room). Saved as the element
// `xhw` inside the person's element.
#include <cstdint>
#include <string>

#include "core/TimeInfo.h"
#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

class PeopleInfo;

class XiaoHeiWuInfo : public CellDataInfo {
public:
    XiaoHeiWuInfo() = default;

    int32_t BeginDay = 0;    // > 0 while detained
    int32_t EndDay = 0;      // release is due on and after this day
    int32_t EnterCount = 0;  // detentions ever begun

    bool IsEnter() const { return BeginDay > 0; }
    void EnterXiaoHeiWu(PeopleInfo*) { ++EnterCount; }
    // The release; for the player new events are let in again.
    void ChuYu(PeopleInfo* info);
    void Finish(PeopleInfo* targetpeo) { ChuYu(targetpeo); }
    // The daily release check.
    void DailySettlement(const TimeInfo& curtime, PeopleInfo* targetpeo);
    void GetDays(int& guanyaday, int& totaldays, int curdays) const {
        guanyaday = curdays - BeginDay;
        totaldays = EndDay - BeginDay;
    }

    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);
};
