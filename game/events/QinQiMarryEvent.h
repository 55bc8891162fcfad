#pragma once
// A relative's wedding.
#include <string>

#include "events/GameEvent.h"
#include "core/TempData.h"
#include "people/PeopleInfo.h"

class QinQiMarryEvent : public GameEvent {
public:
    QinQiMarryEvent(int beginTime, std::string _chenghustr, PeopleInfo* _targetpeo0, PeopleInfo* _targetpeo1, int64_t givem);

    std::string chenghuname;
    PeopleInfo* targetpeo_0 = nullptr;
    PeopleInfo* targetpeo_1 = nullptr;
    TempData givemoney{true};

    bool Update(int day) override;
};
