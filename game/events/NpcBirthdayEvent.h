#pragma once
// A relative's decade birthday, with a red envelope to give.
#include <string>

#include "events/GameEvent.h"
#include "core/TempData.h"

class PeopleInfo;

class NpcBirthdayEvent : public GameEvent {
public:
    NpcBirthdayEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, int64_t v);

    TempData hongbao{true};
    PeopleInfo* targetPeo = nullptr;
    std::string chenghustr;

    bool Update(int day) override;
    // 0 gives the red envelope (refused when short of money), 1 kind words, 2 ignores.
    int BoxClick(int index);
};
