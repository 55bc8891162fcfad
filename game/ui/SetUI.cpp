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
#include "engine/ui/Widgets.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

namespace {
void Bind(eng::Node* root, const char* path, std::function<void()> fn) {
    if (!root) return;
    if (eng::Node* n = root->TryFind(path))
        if (auto* b = n->Get<eng::Button>()) b->onClick = std::move(fn);
}

using GameContext::Player;
}  // namespace

SetUI::SetUI(eng::Node* root) : root_(root) {
    if (!root_) return;
    qqnode = root_->TryFind("panel/qqnode");
    scorenode = root_->TryFind("panel/scorenode");
    if (eng::Node* n = root_->TryFind("panel/versionText")) versionText = n->Get<eng::Text>();
    versionTipsText = root_->TryFind("panel/versionTipsText");
    if (eng::Node* n = root_->TryFind("panel/bgmTog")) bgmTog = n->Get<eng::Toggle>();
    if (eng::Node* n = root_->TryFind("panel/btnTog")) btnTog = n->Get<eng::Toggle>();
    if (bgmTog) bgmTog->onValueChanged = [this](bool) {
        if (!updating_) SoundSetClick(0);
    };
    if (btnTog) btnTog->onValueChanged = [this](bool) {
        if (!updating_) SoundSetClick(1);
    };
    Bind(root_, "panel/savebtn", [this] { SaveCLick(); });
    Bind(root_, "panel/endlifebtn", [this] { EndLifeClick(); });
    Bind(root_, "panel/scorenode", [this] { AddScoreClick(); });
    Bind(root_, "backbtn", [this] { BackClick(); });
    if (qqnode)
        if (eng::Node* t = qqnode->TryFind("qqtext"))
            if (auto* text = t->Get<eng::Text>())
                text->SetText("官方QQ群：" + GameDataManager::GetQQString() + "\n欢迎加入，和大家聊聊你的人生～");
}

void SetUI::Init() { Hide(); }

void SetUI::Show() {
    isShow_ = true;
    if (root_) {
        root_->SetActive(true);
        root_->SetAsLastSibling();
    }
    UpdateInfo(false);
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(false);
}

void SetUI::Hide() {
    isShow_ = false;
    if (root_) root_->SetActive(false);
}

void SetUI::UpdateInfo(bool) {
    if (versionText) versionText->SetText(CommonData::GetGameVersion());
    updating_ = true;
    if (bgmTog) bgmTog->SetIsOn(MusicManager::GetBgmState());
    if (btnTog) btnTog->SetIsOn(MusicManager::GetBtnState());
    updating_ = false;
    if (qqnode) qqnode->SetActive(true);
    if (versionTipsText) versionTipsText->SetActive(false);
    if (scorenode) scorenode->SetActive(false);
}

void SetUI::SoundSetClick(int type) {
    // The click follows the button-sound setting as it was before the change.
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    if (type == 0) {
        bool on = bgmTog ? bgmTog->IsOn() : !MusicManager::GetBgmState();
        if (MusicManager::Instance)
            MusicManager::Instance->SetBgmState(on);
        else
            eng::Prefs::SetInt(MusicManager::GetBgmKey(), on ? 1 : 0);
    } else {
        bool on = btnTog ? btnTog->IsOn() : !MusicManager::GetBtnState();
        MusicManager::SetBtnState(on);
    }
}

void SetUI::SaveCLick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    bool ok = gm->SaveGame();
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
    info.onClickEvent = [this](int index) { return XunWenIsEndBoxCLick(index); };
    if (gm->PopBoxUI()) gm->PopBoxUI()->Show(info);
}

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
    if (palyAdsInfo.asdState != AdsState_playOk) return;
    GameManager* gm = GameManager::Instance;
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!gm || !data) return;
    if (gm->PopBoxUI()) gm->PopBoxUI()->Hide();
    PeopleInfo* self = Player();
    // The day of death and the log line belong to the first end only.
    if (!PeopleInfo::IsCanUse(self)) return;
    self->SetDead(data->Day);
    data->recordM->AddRecord(LgManager::GetLgById(248), 0);
    gm->UpdateInfo();
    Hide();
}

void SetUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    GameManager* gm = GameManager::Instance;
    if (gm) gm->UpdateInfo();
    Hide();
    if (gm) gm->IsShowFlyUI(true);
}

void SetUI::AddScoreClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
}
