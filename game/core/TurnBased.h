#pragma once
// The year runner: once the player asks for the next year it settles the
// days of that year one after another on every frame, halts while an event
// box or a blocking screen is up, and at the year's last day runs the year
// end and rests on day 1 of the next year.
#include <array>

#include "engine/Lifecycle.h"

class TurnBased {
public:
    TurnBased();
    ~TurnBased();
    TurnBased(const TurnBased&) = delete;
    TurnBased& operator=(const TurnBased&) = delete;

    // Listens to the app's lifecycle (saves on background and quit).
    void Init();
    bool IsBegin() const { return isBegin; }
    void SetIsBegin(bool b) { isBegin = b; }
    void ResetUpdateRecord();
    // The halt test: true while the message box, the exam paper or the
    // report card shows; otherwise steps the events of the current day and
    // answers whether one put up a box.
    bool GameEventUpdate();
    // The per-frame step.
    void Update();
    // The app's lifecycle notices.
    void OnLifeEvent(eng::LifeEvent e);

    bool isBegin = false;
    // Entry k: day k of the current year has been settled in this run.
    std::array<bool, 361> isupdateday{};

private:
    int lifeToken_ = -1;
    int frameToken_ = 0;
};
