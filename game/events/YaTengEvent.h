#pragma once
// A toothache: tell the parents, or endure it for twenty days.
#include <cstdint>

#include "events/GameEvent.h"

class YaTengEvent : public GameEvent {
public:
    explicit YaTengEvent(int beginTime);
    YaTengEvent() : YaTengEvent(0) {}

    int32_t step = 0;

    bool Update(int day) override;
};
