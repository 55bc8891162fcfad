/*
 * Moves a mini-game panel through its states. The buttons call in here, SetGameState hands each
 * change to the game's own EnterState, and a frame callback runs PlayFrame while the panel shows
 * and an attempt runs.
 */
#include "events/minigames/MiniGamePanel.h"

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/ScreenRegistry.h"
#include "engine/FrameLoop.h"
#include "events/minigames/GameResultUI.h"

MiniGamePanel::MiniGamePanel(eng::Node* root, std::string layoutName) : ScreenBase(root, std::move(layoutName)) {
    frameToken_ = eng::FrameLoop::Add([this] {
        if (IsShowIng() && gamestate == SmallGameState::play) PlayFrame();
    });
    readyNode = Part("ready");
    OnClick("ready/box/startbtn", [this] { ReadyGo(); });
    OnClick("backbtn", [this] { BackClick(); });
}

// The frame callback captures this, so it has to be removed before the panel is gone.
MiniGamePanel::~MiniGamePanel() { eng::FrameLoop::Remove(frameToken_); }

void MiniGamePanel::ReadyGo() {
    // Only the ready overlay starts an attempt (a second press in the same
    // frame finds the attempt running).
    if (gamestate != SmallGameState::ready) return;
    PlayButtonSound();
    SetGameState(SmallGameState::play);
}

void MiniGamePanel::SetGameState(SmallGameState state) {
    // Stored first, so that whatever EnterState calls already reads the new state.
    gamestate = state;
    EnterState(state);
}

void MiniGamePanel::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
}

GameResultUI* MiniGamePanel::ResultBox() {
    return GameManager::Instance ? GameManager::Instance->GetScreen<GameResultUI>(ScreenId_GameResultUI) : nullptr;
}

void MiniGamePanel::PlayButtonSound() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
}
