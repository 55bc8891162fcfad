/*
 * Times an attempt and carries its outcome from the result box to the opener. StartClock stores
 * the moment ElapsedSeconds counts from, so it must run before the time left is read. Result_Click
 * receives the box's answer and either returns to the ready overlay or reports and closes.
 */
#include "events/minigames/TimedMiniGame.h"

#include "core/CommonData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "events/minigames/GameResultUI.h"

TimedMiniGame::TimedMiniGame(eng::Node* root, std::string layoutName) : MiniGamePanel(root, std::move(layoutName)) {
    cdtext = Part<eng::Text>("cdtext");
}

void TimedMiniGame::OpenGame() {
    if (GameResultUI* box = ResultBox()) {
        box->TryNum = 1;
        box->IsSuccess = false;
    }
    SetGameState(SmallGameState::ready);
    Open();
}

void TimedMiniGame::Result_Click(int type) {
    if (type != 0) {
        SetGameState(SmallGameState::ready);
        return;
    }
    GameResultUI* box = ResultBox();
    // Without a result box the attempt is reported as lost.
    bool issucess = box && box->IsSuccess;
    if (gameEndCallback) gameEndCallback(issucess);
    Hide();
}

void TimedMiniGame::StartClock() { gamebegintime = eng::Clock::RealtimeSinceStartup(); }

int TimedMiniGame::ElapsedSeconds() const {
    // The cast drops the fraction, so 12.9 seconds count as 12.
    return static_cast<int>(eng::Clock::RealtimeSinceStartup() - gamebegintime);
}

void TimedMiniGame::ShowLeaveTime(int left) {
    cdtext->SetText(left > 0 ? CommonData::TimeToStr(left) : "0");
}

void TimedMiniGame::ShowResultBox(const std::string& sucessStr, const std::string& failStr) {
    GameResultInfo info;
    info.sucessStr = sucessStr;
    info.failStr = failStr;
    info.onclick = [this](int type) { Result_Click(type); };
    if (GameResultUI* box = ResultBox()) box->Show(info);
    eng::Log::Info("游戏结束～！！");
}
