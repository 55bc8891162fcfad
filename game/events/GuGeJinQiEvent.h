#pragma once
// The beggar who sells a martial-arts manual.
#include "events/GameEvent.h"

class GuGeJinQiEvent : public GameEvent {
public:
    explicit GuGeJinQiEvent(int beginTime);
    GuGeJinQiEvent() : GuGeJinQiEvent(0) {}

    bool isfindTianfu = false;

    bool Update(int day) override;
    // The manual's price, 10000.
    int64_t GetCostMoney() const { return 10000; }
};
