/*
 * Reveals the family of a new life row by row, then offers a reroll and a confirm. Show and a
 * successful reroll both go through UpdateInfo, which collects the persons and hands them to
 * PlayAnimation, a timed sequence that calls ShowRows with a growing count and finally shows the
 * buttons. The rows, the selection and the sequence hold plain pointers to persons owned
 * elsewhere, so the sequence is stopped and the lists emptied whenever that family is replaced.
 * Init must come before Show, since it finds and wires the list.
 */
#include "core/NewLifeUI.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "economy/ChengJiuInfo.h"
#include "economy/ChengJiuManager.h"
#include "engine/Format.h"
#include "engine/Scheduler.h"
#include "engine/ui/Node.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/GeneInfo.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "people/TianFuInfo.h"
#include "ui/ScroViewList.h"


NewLifeUI::NewLifeUI(eng::Node* root) : ScreenBase(root, "newlife") {
    sureNode = Part("sureNode");
    randomNode = Part("randomNode");
    OnClick("sureNode", [this] { SureClick(); });
    OnClick("randomNode", [this] { AgainRandomClick(); });
}

// The sequence's callbacks capture this, so it must not outlive the screen.
NewLifeUI::~NewLifeUI() { eng::Scheduler::Kill(RevealId); }

void NewLifeUI::Init() {
    if (Root()) dateScroList = Part<ScroViewList>("list");
    GuanXIUI::UsePersonRow(dateScroList);
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    Hide();
}

void NewLifeUI::Show() {
    Open();
    // Set before UpdateInfo, which already puts the first row on screen; SureClick clears it again
    // when the life is confirmed.
    GuanXIUI::IsHideEditName = true;
    UpdateInfo(false);
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(false);
}

void NewLifeUI::UpdateInfo(bool) {
    showpeolist.clear();
    ::GameDataManager* data = GameManager::GameDataManager();
    PeopleInfo* self = data ? data->familyM->SelfInfo : nullptr;
    if (self) {
        self->GetParentList(showpeolist, false);
        ChengHuUI::GetBrotherList(self, showpeolist, false);
        // The player is added after the parents and siblings and is therefore the last row
        // revealed.
        self->TempChengHu = type_self;
        showpeolist.push_back(self);
    }
    PlayAnimation();
}

// Shows the first count entries of list and scrolls down so the newest row is in view. count must
// not exceed the size of list.
void NewLifeUI::ShowRows(const std::vector<CellDataInfo*>& list, int count) {
    revealed_ = count;
    std::vector<CellDataInfo*> part(list.begin(), list.begin() + count);
    dateScroList->UpdateShow(part, false);
    dateScroList->ScrollButtom();
}

void NewLifeUI::SetSure(bool on) {
    sureNode->SetActive(on);
}

void NewLifeUI::SetRandom(bool on) {
    randomNode->SetActive(on);
}

void NewLifeUI::PlayAnimation() {
    // One reveal at a time: the buttons follow the reveal of the family shown
    // now, never one that an earlier reveal was still running through.
    eng::Scheduler::Kill(RevealId);
    SetSure(false);
    SetRandom(false);
    // The callbacks work on this copy, so changes to showpeolist do not shift the indexes of a
    // running reveal. The persons themselves are not copied, which is why the sequence has to be
    // killed before they go.
    const std::vector<CellDataInfo*> list = showpeolist;
    const int n = static_cast<int>(list.size());
    if (n > 0) ShowRows(list, 1);
    else ShowRows(list, 0);
    eng::Sequence seq = eng::Scheduler::NewSequence();
    // The first row is already up. With three persons, rows two and three follow at 0.6 s and 1.2
    // s, the reroll button at 1.8 s and the confirm button at 2.1 s.
    for (int i = 1; i < n; ++i) {
        seq.Interval(RowSeconds);
        seq.Callback([this, list, i] { ShowRows(list, i + 1); });
    }
    seq.Interval(RowSeconds);
    seq.Callback([this] { SetRandom(true); });
    seq.Interval(SureSeconds);
    seq.Callback([this] { SetSure(true); });
    // This id is what the Kill calls use to find the sequence.
    seq.SetId(RevealId);
    seq.Play();
}

void NewLifeUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    GuanXIUI::OnPeopleUpdateCell(cell, dataInfo, 1, 0);
}

// The cast leaves null when the clicked entry is not a person.
void NewLifeUI::DateCellClick(CellDataInfo* dateInfo, int) { selDateInfo = dynamic_cast<PeopleInfo*>(dateInfo); }

void NewLifeUI::AgainRandomClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { PlayAdsCallBack(info); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
}

void NewLifeUI::PlayAdsCallBack(PalyAdsInfo info) {
    // Any state other than a completed playback leaves the current family and its reveal
    // untouched.
    if (info.asdState != AdsState_playOk) return;
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // The running reveal holds the persons of the family about to go.
    eng::Scheduler::Kill(RevealId);
    // The list lets go of the old persons before RandomPlayerInfo replaces them; UpdateInfo then
    // starts a new reveal with both buttons hidden.
    showpeolist.clear();
    dateScroList->UpdateShow(showpeolist, false);
    gm->RandomPlayerInfo();
    UpdateInfo(false);
}

void NewLifeUI::SureClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    Hide();
    GameManager* gm = GameManager::Instance;
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!gm || !data) return;
    gm->YearBeginEvent();
    data->ConfirmNewLife();
    gm->BeginGame();
    PeopleInfo* self = data->familyM->SelfInfo;
    ChengJiuManager* cj = data->chengjiuM.get();
    if (self && cj) {
        // The sign is used as an offset, so the achievements must stay consecutive and in the same
        // order as the values of GetXingZuo.
        cj->AddCurProcess(static_cast<ChengJiuType>(ChengJiu_xingzuo_shuiping + static_cast<int>(self->GetXingZuo())));
        int full = 0;
        for (int a = 0; a < PeoAttr_count; ++a) {
            if (self->GetPeoAttr(static_cast<PeoAttr>(a)) >= CommonData::PeoAttrMax()) {
                // The same offset scheme in PeoAttr order: PeoAttr_jk (4) credits the fourth entry
                // after ChengJiu_xiantian_full_qs.
                cj->AddCurProcess(static_cast<ChengJiuType>(ChengJiu_xiantian_full_qs + a));
                ++full;
            }
        }
        // Credited on top of the seven single ones.
        if (full == PeoAttr_count) cj->AddCurProcess(ChengJiu_xiantian_full_all);
        if (self->GetTianFu(tianfu_xueba)) cj->AddCurProcess(ChengJiu_xiantian_xueba);
        if (self->GetGeneInfo(gene_juren) && self->GetGeneInfo(gene_zhuru)) cj->AddCurProcess(ChengJiu_jurenzhuru);
    }
    GuanXIUI::IsHideEditName = false;
}

bool NewLifeUI::IsSureShown() const { return sureNode->ActiveSelf(); }

bool NewLifeUI::IsRandomShown() const { return randomNode->ActiveSelf(); }

void NewLifeUI::ForgetGame() {
    // The family being revealed is the one that went.
    eng::Scheduler::Kill(RevealId);
    // Both members point at persons of the old game and would dangle.
    selDateInfo = nullptr;
    showpeolist.clear();
    ForgetRows(dateScroList);
}
