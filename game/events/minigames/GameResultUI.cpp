/*
 * Shows the outcome a game has written into IsSuccess and passes the player's answer back through
 * the stored callback. Both buttons end in GameReusltEvent, with 0 for confirming and 1 for a
 * retry, but the retry gets there only after the ad reports that it was played. The box stays open
 * while the ad runs.
 */
#include "events/minigames/GameResultUI.h"

#include "core/MusicManager.h"
#include "engine/ui/Text.h"

GameResultUI::GameResultUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    result_sure = Part("panel/result_sure");
    result_tryagain = Part("panel/result_tryagain");
    result_sucess = Part("panel/result_sucess");
    result_fail = Part("panel/result_fail");
    result_destext = Part<eng::Text>("panel/result_destext");
    OnClick("panel/result_sure", [this] { Result_SureClick(); });
    OnClick("panel/result_tryagain", [this] { Rssult_TryAgainClick(); });
}

void GameResultUI::Init() { Hide(); }

void GameResultUI::Show(const GameResultInfo& info) {
    resultinfo = info;
    Show();
}

void GameResultUI::Show() {
    Open();
    UpdateInfo();
}

void GameResultUI::UpdateInfo() {
    result_tryagain->SetActive(!IsSuccess && TryNum != 0);
    result_sucess->SetActive(IsSuccess);
    result_fail->SetActive(!IsSuccess);
    result_destext->SetText(IsSuccess ? resultinfo.sucessStr : resultinfo.failStr);
}

void GameResultUI::Result_SureClick() {
    // A second press of a box that is already gone must not answer twice.
    if (!IsShowIng()) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    GameReusltEvent(0);
}

void GameResultUI::Rssult_TryAgainClick() {
    if (!IsShowIng() || IsSuccess || TryNum <= 0) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { TryAgain_PlayAdsCallBack(info); };
    req.isPlayOk = false;
    if (AdsManager::Instance) {
        AdsManager::Instance->PlayAds(req);
    }
}

void GameResultUI::TryAgain_PlayAdsCallBack(PalyAdsInfo info) {
    if (info.asdState != AdsState_playOk) return;
    // One retry per opening: an ad reported finished twice, or finished after
    // the box was answered, grants nothing more.
    if (!IsShowIng() || IsSuccess || TryNum <= 0) return;
    // Spent before the callback, because a game that reopens sets TryNum back to 1 and a later
    // subtraction would take that away.
    TryNum -= 1;
    GameReusltEvent(1);
}

void GameResultUI::GameReusltEvent(int type) {
    // Works on a copy, since the callback may lead to a new Show that replaces resultinfo while it
    // is still running.
    GameResultClick cb = resultinfo.onclick;
    if (cb) cb(type);
    Hide();
}
