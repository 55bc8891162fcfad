#pragma once
// The player or the player's wife had babies.
#include <vector>

#include "events/GameEvent.h"

class PeopleInfo;

class SelfBornChildNormalEvent : public GameEvent {
public:
    SelfBornChildNormalEvent(int beginTime, PeopleInfo* info, const std::vector<PeopleInfo*>& templist);

    PeopleInfo* targetpeo = nullptr;
    std::vector<PeopleInfo*> childlist;

    bool Update(int day) override;
    // 0 lists the babies (the box stays); 1 ends the notice.
    int BoxClick(int index);
};
