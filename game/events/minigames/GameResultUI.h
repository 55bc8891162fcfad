#pragma once
// The result box shared by the timed mini-games: success or failure with the
// game's text, one retry paid by a rewarded ad, and the confirmation that
// hands the outcome back to the game. The games write IsSuccess and TryNum
// directly: opening a game sets TryNum to 1 and IsSuccess to false.
#include "ads/AdsManager.h"
#include "events/minigames/GameResultInfo.h"
#include "ui/ScreenBase.h"

namespace eng { class Text; }

class GameResultUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "gameresult";
    explicit GameResultUI(eng::Node* root);

    GameResultInfo resultinfo;
    bool IsSuccess = false;
    int TryNum = 0;

    void Init() override;
    void Show() override;
    void Show(const GameResultInfo& info);
    void UpdateInfo();
    void Result_SureClick();
    void Rssult_TryAgainClick();
    void TryAgain_PlayAdsCallBack(PalyAdsInfo info);
    void GameReusltEvent(int type);

private:
    eng::Node* result_sure = nullptr;
    eng::Node* result_tryagain = nullptr;
    eng::Node* result_sucess = nullptr;
    eng::Node* result_fail = nullptr;
    eng::Text* result_destext = nullptr;
};
