#pragma once
// The year-end household account: credits the year's balance to the player.
#include <string>

#include "events/GameEvent.h"
#include "core/TempData.h"
#include "people/PeopleInfo.h"

class YearEndJieSuanEvent : public GameEvent {
public:
    YearEndJieSuanEvent(int beginTime, std::string desstr, int64_t cost);

    std::string tipsstr;
    TempData costmoney{true};

    bool Update(int day) override;
};
