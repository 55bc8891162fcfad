#pragma once
// The beggar who sells a martial-arts manual.
#include "events/GameEvent.h"

class GuGeJinQiEvent : public GameEvent {
public:
    explicit GuGeJinQiEvent(int beginTime);
    GuGeJinQiEvent() : GuGeJinQiEvent(0) {}

    bool isfindTianfu = false;

    bool Update(int day) override;
};
