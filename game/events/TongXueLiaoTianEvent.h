#pragma once
// The deskmate who comes to chat every day.
#include <cstdint>

#include "events/GameEvent.h"

class TongXueLiaoTianEvent : public GameEvent {
public:
    explicit TongXueLiaoTianEvent(int beginTime);
    TongXueLiaoTianEvent() : TongXueLiaoTianEvent(0) {}

    bool sex = false;
    int32_t surnameid = 0;
    int32_t nameid = 0;

    bool Update(int day) override;
};
