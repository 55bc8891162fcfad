#pragma once
// The school sport meeting's 5000 m race.
#include <cstdint>

#include "events/GameEvent.h"

class SchoolSportMeetingEvent : public GameEvent {
public:
    explicit SchoolSportMeetingEvent(int beginTime);
    SchoolSportMeetingEvent() : SchoolSportMeetingEvent(0) {}

    int32_t step = 0;
    int32_t seltype = 0;

    bool Update(int day) override;
    // The race prize: 2000 in senior school, 5000 at university.
    int64_t GetMoney() const;
};
