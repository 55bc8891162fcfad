#pragma once
// A generic notice: one box with the text and OK; the text goes to the life log.
#include <string>

#include "events/GameEvent.h"
#include "people/PeopleInfo.h"

class TipsEvent : public GameEvent {
public:
    TipsEvent(int beginTime, std::string desstr);

    std::string titlestr;
    std::string tipsstr;

    bool Update(int day) override;
};
