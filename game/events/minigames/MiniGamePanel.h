#pragma once
// What the three mini-game panels share: the state cycle (ready overlay,
// attempt, end), the start and back buttons, and a per-frame step while an
// attempt runs. Every panel is a full-screen layout whose backdrop takes the
// taps meant for what lies beneath (the eyesight box waits under the
// spotting game), with a "ready" overlay holding "ready/box/startbtn" and a
// "backbtn".
#include <string>

#include "events/minigames/SmallGameState.h"
#include "ui/ScreenBase.h"

class GameResultUI;

class MiniGamePanel : public ScreenBase {
public:
    MiniGamePanel(eng::Node* root, std::string layoutName);
    ~MiniGamePanel() override;

    SmallGameState gamestate = SmallGameState::ready;

    // The start button: the button sound, then an attempt.
    void ReadyGo();
    // Stores the state and runs its entry actions.
    void SetGameState(SmallGameState state);
    // The back button: the back sound, the main screen redrawn, the panel
    // hidden; whoever opened the game hears nothing.
    void BackClick() override;

    // The result box shared by the games (null without a scene root).
    static GameResultUI* ResultBox();

protected:
    virtual void EnterState(SmallGameState state) = 0;
    // Once a frame while the panel shows and an attempt runs.
    virtual void PlayFrame() = 0;
    static void PlayButtonSound();

    eng::Node* readyNode = nullptr;

private:
    int frameToken_ = 0;
};
