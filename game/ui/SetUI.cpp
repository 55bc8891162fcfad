/*
 * Runs the settings screen: it shows the sound switches as MusicManager reports them, stores
 * changes, saves the game and ends the player's life on request. Ending a life is a chain: the
 * button opens a question box, answer 0 requests an advert, and only a result of AdsState_playOk
 * marks the player dead. The callbacks capture this screen, so it has to outlive the box and a
 * running advert.
 */
#include "ui/SetUI.h"

#include <functional>

#include "ads/AdsManager.h"
#include "core/GameContext.h"
#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/RecordManager.h"
#include "engine/Prefs.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

namespace {
using GameContext::Player;
}  // namespace

SetUI::SetUI(eng::Node* root) : ScreenBase(root, "set") {
    qqnode = Part("panel/qqnode");
    scorenode = Part("panel/scorenode");
    versionText = Part<eng::Text>("panel/versionText");
    versionTipsText = Part("panel/versionTipsText");
    bgmTog = Part<eng::Toggle>("panel/bgmTog");
    btnTog = Part<eng::Toggle>("panel/btnTog");
    // While UpdateInfo sets the switches, updating_ makes this handler do nothing, so a refresh
    // neither plays a click nor writes the setting back.
    bgmTog->onValueChanged = [this](bool) {
        if (!updating_) SoundSetClick(0);
    };
    btnTog->onValueChanged = [this](bool) {
        if (!updating_) SoundSetClick(1);
    };
    OnClick("panel/savebtn", [this] { SaveCLick(); });
    OnClick("panel/endlifebtn", [this] { EndLifeClick(); });
    OnClick("panel/scorenode", [this] { AddScoreClick(); });
    OnClick("backbtn", [this] { BackClick(); });
    Part<eng::Text>("panel/qqnode/qqtext")->SetText("官方QQ群：" + GameDataManager::GetQQString() + "\n欢迎加入，和大家聊聊你的人生～");
}

void SetUI::Init() { Hide(); }

void SetUI::Show() {
    Open();
    UpdateInfo(false);
    // Paired with BackClick, which turns the fly UI on again.
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(false);
}

void SetUI::UpdateInfo(bool) {
    versionText->SetText(CommonData::GetGameVersion());
    updating_ = true;
    bgmTog->SetIsOn(MusicManager::GetBgmState());
    btnTog->SetIsOn(MusicManager::GetBtnState());
    updating_ = false;
    qqnode->SetActive(true);
    versionTipsText->SetActive(false);
    scorenode->SetActive(false);
}

void SetUI::SoundSetClick(int type) {
    // The click follows the button-sound setting as it was before the change.
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    if (type == 0) {
        // The switch already holds its new state here, so it is read, not inverted.
        bool on = bgmTog->IsOn();
        // Without a MusicManager the music choice still reaches the preferences, as 1 or 0 under
        // the same key. The button setting below goes through a static call and needs no instance.
        if (MusicManager::Instance)
            MusicManager::Instance->SetBgmState(on);
        else
            eng::Prefs::SetInt(MusicManager::GetBgmKey(), on ? 1 : 0);
    } else {
        bool on = btnTog->IsOn();
        MusicManager::SetBtnState(on);
    }
}

void SetUI::SaveCLick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    bool ok = gm->SaveGame();
    // The save result only picks the message: 239 for success, 240 for failure.
    if (gm->LogUI()) gm->LogUI()->Show(LgManager::GetLgById(ok ? 239 : 240), LogType_good);
}

void SetUI::EndLifeClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // A life can end only once: a dead player (or none) gets the "out" toast.
    if (!gm->IsCanClick(true)) return;
    PopBoxInfo info;
    info.des = LgManager::GetLgById(297);
    info.btnTitle[0] = LgManager::GetLgById(27);
    info.btnTitle[1] = LgManager::GetLgById(28);
    // Nothing has changed yet at this point; the answer decides whether the chain goes on.
    info.onClickEvent = [this](int index) { return XunWenIsEndBoxCLick(index); };
    if (gm->PopBoxUI()) gm->PopBoxUI()->Show(info);
}

// Answer 0 requests the advert and returns 1; any other answer returns 0 and has no effect here.
// The box is hidden later, by PlayAds_End.
int SetUI::XunWenIsEndBoxCLick(int index) {
    if (index != 0) return 0;
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.isPlayOk = false;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { PlayAds_End(info); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
    return 1;
}

void SetUI::PlayAds_End(PalyAdsInfo palyAdsInfo) {
    // Any other result leaves the player alive and the box as it was.
    if (palyAdsInfo.asdState != AdsState_playOk) return;
    GameManager* gm = GameManager::Instance;
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!gm || !data) return;
    if (gm->PopBoxUI()) gm->PopBoxUI()->Hide();
    PeopleInfo* self = Player();
    // The day of death and the log line belong to the first end only.
    if (!PeopleInfo::IsCanUse(self)) return;
    // The death and its log line are stored before the refresh, so the redrawn game can show both.
    self->SetDead(data->Day);
    data->recordM->AddRecord(LgManager::GetLgById(248), 0);
    gm->UpdateInfo();
    Hide();
}

void SetUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    GameManager* gm = GameManager::Instance;
    // Both uses of gm are guarded, so the screen hides even without a GameManager.
    if (gm) gm->UpdateInfo();
    Hide();
    if (gm) gm->IsShowFlyUI(true);
}

// Plays the click sound and nothing else; UpdateInfo keeps scorenode hidden.
void SetUI::AddScoreClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
}
