#pragma once
// A report about a child of the player who never went to school.
#include <cstdint>

#include "events/GameEvent.h"

class PeopleInfo;

class JuBaoChildNotGoSchoolEvent : public GameEvent {
public:
    JuBaoChildNotGoSchoolEvent(int beginTime, PeopleInfo* _targetpeo0, int _lvl);
    JuBaoChildNotGoSchoolEvent() : JuBaoChildNotGoSchoolEvent(0, nullptr, 0) {}

    int32_t jubaolvl = 0;
    PeopleInfo* targetpeo_0 = nullptr;

    bool Update(int day) override;
    // Days of detention: 500 below level 2, 900 at level 2.
    int GetGuanYaTime() const;
};
