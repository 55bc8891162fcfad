#pragma once
// While the player is detained, a lover leaves.
#include <string>

#include "events/GameEvent.h"

class PeopleInfo;

class XiaoheiWuFenShouEvent : public GameEvent {
public:
    XiaoheiWuFenShouEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr);

    PeopleInfo* targetPeo = nullptr;
    std::string chenghustr;

    bool Update(int day) override;
    // Oh My God!: the partner is gone.
    int BoxClick(int index);
};
