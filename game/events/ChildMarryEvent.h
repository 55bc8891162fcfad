#pragma once
// The wedding of the player's child.
#include "core/TempData.h"
#include "events/GameEvent.h"

class PeopleInfo;

class ChildMarryEvent : public GameEvent {
public:
    ChildMarryEvent(int beginTime, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1, int64_t givem);

    PeopleInfo* targetpeo_0 = nullptr;  // the player's child
    PeopleInfo* targetpeo_1 = nullptr;  // the child's new spouse
    TempData givemoney{true};           // the big red envelope

    bool Update(int day) override;
    // 0 views the couple, 1 the big envelope, 2 the small one, 3 stays away.
    int XunWenBoxClick(int index);
    int BoxClick(int index);
    // Non-zero: the big envelope; 0: the small one, a hundredth of it.
    int64_t GetCostMoney(int type) const;
};
