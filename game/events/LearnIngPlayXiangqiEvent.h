#pragma once
// The deskmates playing chess in class.
#include "events/GameEvent.h"

class LearnIngPlayXiangqiEvent : public GameEvent {
public:
    explicit LearnIngPlayXiangqiEvent(int beginTime);
    LearnIngPlayXiangqiEvent() : LearnIngPlayXiangqiEvent(0) {}

    bool Update(int day) override;
};
