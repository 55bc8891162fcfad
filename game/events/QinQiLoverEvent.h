#pragma once
// A relative has a new partner and invites the player to dinner.
#include <string>

#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class QinQiLoverEvent : public GameEvent {
public:
    QinQiLoverEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1);

    std::string chenghuname;
    PeopleInfo* targetpeo_0 = nullptr;
    PeopleInfo* targetpeo_1 = nullptr;

    bool Update(int day) override;
};
