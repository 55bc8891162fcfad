#pragma once
// The player's graduation: the last exams of the school.
#include <cstdint>
#include <vector>

#include "events/GameEvent.h"
#include "school/SchoolManager.h"
#include "people/PeopleInfo.h"

class SelfFinishSchoolEvent : public GameEvent {
public:
    SelfFinishSchoolEvent(int beginTime, PeopleInfo* _targetPeo);
    SelfFinishSchoolEvent() : SelfFinishSchoolEvent(0, nullptr) {}

    SchoolInfo* targetSchool = nullptr;
    PeopleInfo* targetPeo = nullptr;
    int32_t curkaoshiindex = 0;
    std::vector<KaoShiResultInfo> kaoshiresultlist_begin;
    std::vector<KaoShiResultInfo> kaoshiresultlist_finish;
    bool isbegin = false;

    bool Update(int day) override;
};
