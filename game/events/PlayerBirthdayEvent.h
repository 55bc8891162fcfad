#pragma once
// The spouse celebrates the player's decade birthday.
#include <string>

#include "events/GameEvent.h"

class PeopleInfo;

class PlayerBirthdayEvent : public GameEvent {
public:
    PlayerBirthdayEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr);

    PeopleInfo* targetPeo = nullptr;
    std::string chenghustr;

    bool Update(int day) override;
    // The thanks: the spouse's affection +5..9.
    int BoxClick(int index);
};
