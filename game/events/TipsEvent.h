#pragma once
// A generic notice: one box with the text and OK; the text goes to the life log.
#include <string>

#include "events/GameEvent.h"

class TipsEvent : public GameEvent {
public:
    TipsEvent(int beginTime, std::string desstr);

    std::string titlestr;  // the box title; empty shows the default one
    std::string tipsstr;

    bool Update(int day) override;
    // OK: ends the notice (the main screen is not redrawn).
    int BoxClick(int index);
};
