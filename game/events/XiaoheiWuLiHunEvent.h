#pragma once
// While the player is detained, the spouse divorces and takes money.
#include <string>

#include "events/GameEvent.h"
#include "core/TempData.h"

class PeopleInfo;

class XiaoheiWuLiHunEvent : public GameEvent {
public:
    XiaoheiWuLiHunEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, int64_t money);

    PeopleInfo* targetPeo = nullptr;
    std::string chenghustr;
    TempData juanzhoumoney{true};

    bool Update(int day) override;
    // Oh My God!: the partner is gone with the money.
    int BoxClick(int index);
};
