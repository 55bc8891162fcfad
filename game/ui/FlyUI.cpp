/*
 * Draws the family's stamina, spends it and offers a refill by video. Other screens reach it
 * through TiLiIsEngouth, which pays or, when short, goes to AddTiliClick, the same path as the add
 * button. From there a box leads to the video, and the refill happens only in the video's
 * callback. The amount and the refill count live in FamilyManager, so each change here is followed
 * by UpdateInfo.
 */
#include "ui/FlyUI.h"

#include <cstdlib>
#include <string>

#include "ads/AdsManager.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "engine/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

namespace {
using GameContext::Family;
}  // namespace

FlyUI::FlyUI(eng::Node* root) : ScreenBase(root, "fly") {
    testsaferect = Part("testsaferect");
    litiText = Part<eng::Text>("testsaferect/bar/litiText");
    OnClick("testsaferect/bar/addbtn", [this] { AddTiliClick(0); });
}

void FlyUI::Init() {
    Hide();
    eng::Canvas* canvas = eng::Canvas::Main();
    // Without a canvas the panel keeps the anchors of its layout.
    if (!canvas) return;
    eng::Vec2 mn, mx;
    eng::Canvas::SafeAreaAnchors(canvas->SafeArea(), static_cast<float>(canvas->ScreenWidth()),
                                 static_cast<float>(canvas->ScreenHeight()), mn, mx);
    testsaferect->SetAnchors(mn, mx);
    // Zero size and position offsets leave the placing to the safe-area anchors alone.
    testsaferect->sizeDelta = {0, 0};
    testsaferect->anchoredPosition = {0, 0};
}

void FlyUI::Show() {
    Open();
    UpdateInfo();
}

void FlyUI::UpdateInfo() {
    FamilyManager* fm = Family();
    int tili = fm ? fm->GetTili() : 0;
    litiText->SetText(LgManager::GetKeyValue(LgManager::GetLgById(46),
                                      eng::Format("{0}/{1}", tili, FamilyManager::GetTiLiMax())));
}

// Spends as well as tests, so one call is one payment. With 10 stamina, a cost of 10 passes and
// leaves 0; a cost of 11 is refused and takes nothing. A cost of 0 passes even without a family.
bool FlyUI::TiLiIsEngouth(int costtili, bool istips) {
    if (costtili == 0) return true;
    FamilyManager* fm = Family();
    if (!fm) return false;
    // The sign does not matter: -5 and 5 both cost 5.
    const int cost = std::abs(costtili);
    if (fm->GetTili() < cost) {
        if (istips) AddTiliClick(1);
        UpdateInfo();
        return false;
    }
    fm->AddTiLi(-cost);
    fm->LimitTiLi();
    UpdateInfo();
    return true;
}

void FlyUI::AddTiliClick(int type) {
    if (type == 0 && MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    FamilyManager* fm = Family();
    GameManager* gm = GameManager::Instance;
    if (!fm || !gm) return;
    // One refill already counted blocks the offer, and a message takes the place of the box.
    if (fm->TiliCount > 0) {
        if (gm->LogUI()) gm->LogUI()->Show(LgManager::GetLgById(type == 0 ? 177 : 176), LogType_error);
        return;
    }
    PopBoxInfo info;
    info.des = LgManager::GetLgById(type == 0 ? 135 : 136);
    info.btnTitle[0] = LgManager::GetLgById(27);
    info.btnTitle[1] = LgManager::GetLgById(28);
    info.onClickEvent = [this](int index) { return AddTiLiBoxClick(index); };
    if (gm->PopBoxUI()) gm->PopBoxUI()->Show(info);
}

// Answers 1 at once, while the result arrives later in the callback, which also hides the box.
int FlyUI::AddTiLiBoxClick(int index) {
    if (index != 0) return 0;
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.isPlayOk = false;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { AddTiLiPlayAdsCallBack(info); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
    return 1;
}

// Any state but playOk leaves stamina and count alone. On success the count goes from 0 to 1, so
// the next AddTiliClick gets the message, and stamina is set to the maximum, not added to.
void FlyUI::AddTiLiPlayAdsCallBack(PalyAdsInfo info) {
    if (info.asdState != AdsState_playOk) return;
    GameManager* gm = GameManager::Instance;
    if (gm && gm->PopBoxUI()) gm->PopBoxUI()->Hide();
    if (FamilyManager* fm = Family()) {
        fm->TiliCount += 1;
        fm->SetTiLi(FamilyManager::GetTiLiMax());
        fm->LimitTiLi();
    }
    UpdateInfo();
}

const std::string& FlyUI::LitiStr() const { return litiText->GetText(); }
