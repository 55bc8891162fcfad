#pragma once
// The year-end household account: credits the year's balance to the player.
#include <string>

#include "core/TempData.h"
#include "events/GameEvent.h"

class YearEndJieSuanEvent : public GameEvent {
public:
    YearEndJieSuanEvent(int beginTime, std::string desstr, int64_t cost);

    std::string tipsstr;
    TempData costmoney{true};  // credited; a negative balance is taken away

    bool Update(int day) override;
    // Books the balance, ends the event, and lets the nannies go when the
    // savings are down to 4999 or less.
    int BoxClick(int index);
};
