#pragma once
// A young relative asks a homework question.
#include <memory>
#include <string>

#include "events/GameEvent.h"
#include "school/KaoShiInfo.h"
#include "people/PeopleInfo.h"

class NpcWenTiEvent : public GameEvent {
public:
    NpcWenTiEvent(int beginTime, PeopleInfo* _targetpeo, std::string _chenghustr, KaoShiInfo* _kaoshiinfo);

    std::unique_ptr<KaoShiInfo> kaoshiinfo;
    PeopleInfo* targetPeo = nullptr;
    std::string chenghustr;

    bool Update(int day) override;
};
