#pragma once
// A relative has a new partner and invites the player to dinner.
#include <string>

#include "events/GameEvent.h"

class PeopleInfo;

class QinQiLoverEvent : public GameEvent {
public:
    QinQiLoverEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1);

    std::string chenghuname;
    PeopleInfo* targetpeo_0 = nullptr;  // the relative
    PeopleInfo* targetpeo_1 = nullptr;  // the new partner

    bool Update(int day) override;
    // 0 views the couple, 1 goes to dinner, 2 refuses.
    int XunWenBoxClick(int index);
    int BoxClick(int index);
};
