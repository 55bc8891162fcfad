#pragma once
// Singing for Children's Day in kindergarten; the outcome comes a month later.
#include <cstdint>

#include "events/GameEvent.h"

class YEYChangGeEvent : public GameEvent {
public:
    explicit YEYChangGeEvent(int beginTime);
    YEYChangGeEvent() : YEYChangGeEvent(0) {}

    int32_t step = 0;
    int32_t seltype = 0;
    bool isfindTianfu = false;

    bool Update(int day) override;
};
