#pragma once
// A mini-game against the clock that reports through the result box: the
// spotting game and the escape puzzle. The countdown runs on real time since
// start-up, not on the game calendar.
#include <string>

#include "events/minigames/MiniGamePanel.h"
#include "events/minigames/SamllGameDelegate.h"

namespace eng { class Text; }

class TimedMiniGame : public MiniGamePanel {
public:
    TimedMiniGame(eng::Node* root, std::string layoutName);

    SamllGameDelegate gameEndCallback;
    // Real time since start-up when the attempt started, in seconds.
    float gamebegintime = 0;

    // The game's answer from the result box: not 0 plays again, 0 hands the
    // outcome to gameEndCallback and closes the game.
    void Result_Click(int type);

protected:
    // Opening: one retry, no win yet, the ready overlay, the panel in front.
    void OpenGame();
    // Whole seconds elapsed since the attempt started.
    int ElapsedSeconds() const;
    // The countdown text: "hh:mm:ss" while time is left, "0" once it ran out.
    void ShowLeaveTime(int left);
    // The entry actions of end: the result box with the game's two texts.
    void ShowResultBox(const std::string& sucessStr, const std::string& failStr);
    // Starts the clock of a new attempt.
    void StartClock();

    eng::Text* cdtext = nullptr;
};
