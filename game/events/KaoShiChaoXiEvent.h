#pragma once
// The deskmate who wants to copy in an exam.
#include <cstdint>

#include "events/GameEvent.h"

class KaoShiChaoXiEvent : public GameEvent {
public:
    explicit KaoShiChaoXiEvent(int beginTime);
    KaoShiChaoXiEvent() : KaoShiChaoXiEvent(0) {}

    bool sex = false;
    int32_t surnameid = 0;
    int32_t nameid = 0;

    bool Update(int day) override;
};
