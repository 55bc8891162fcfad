#pragma once
// The street hooligan harassing a girl.
#include "events/GameEvent.h"

class DaHunHunEvent : public GameEvent {
public:
    explicit DaHunHunEvent(int beginTime);
    DaHunHunEvent() : DaHunHunEvent(0) {}

    bool Update(int day) override;
};
