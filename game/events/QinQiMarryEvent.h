#pragma once
// A relative's wedding.
#include <string>

#include "core/TempData.h"
#include "events/GameEvent.h"

class PeopleInfo;

class QinQiMarryEvent : public GameEvent {
public:
    QinQiMarryEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1,
                    int64_t givem);

    std::string chenghuname;
    PeopleInfo* targetpeo_0 = nullptr;  // the relative
    PeopleInfo* targetpeo_1 = nullptr;  // the new spouse
    TempData givemoney{true};           // the gift

    bool Update(int day) override;
    // 0 views the couple, 1 attends, 2 sends a red envelope, 3 declines.
    int XunWenBoxClick(int index);
    int BoxClick(int index);
    // 0: the gift; otherwise what attending costs, the gift and the travel
    // (10 per year of the relative's age, 15 per year of the spouse's).
    int64_t GetCostMoney(int type) const;
};
