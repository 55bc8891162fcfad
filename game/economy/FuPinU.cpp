/*
 * Lists the relief projects, asks how a clicked one is to be paid for, and turns the payment into
 * family fame. A click stores the project in selDateInfo, and the box's answer goes to
 * CellBoxClick, which either funds it at once or starts a video whose callback funds it later.
 * Both routes end in FuPinEvent, which charges the price, marks the project, adds the fame and
 * redraws. selDateInfo is a plain pointer shared by these steps, so ForgetGame has to clear it
 * when the game goes.
 */
#include "economy/FuPinU.h"

#include "ads/AdsManager.h"
#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenInterfaces.h"
#include "economy/ChengJiuManager.h"
#include "economy/FuPinCellInfo.h"
#include "economy/SheChiPinManager.h"
#include "engine/Format.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

FuPinU::FuPinU(eng::Node* root) : ScreenBase(root, LayoutFile) {
    deposittext = Part<eng::Text>("deposittext");
    numtext = Part<eng::Text>("numtext");
    dateScroList = Part<ScroViewList>("list");
    OnClick("helpbtn", [this] { HelpCLick(); });
    OnClick("backbtn", [this] { BackClick(); });
}

void FuPinU::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    ScreenBase::Init();
}

void FuPinU::Show() {
    Open();
    UpdateInfo();
}

// Without game data the list is empty and both the funded count and the fame read 0; without a
// player the savings read 0.
void FuPinU::UpdateInfo() {
    GameDataManager* data = GameContext::Data();
    std::vector<CellDataInfo*> rows;
    int funded = data ? data->shechipinm->GetFuPinList(rows) : 0;
    dateScroList->UpdateShow(rows, false);
    numtext->SetText(eng::Format(LgManager::GetLgById(54), funded, static_cast<int>(rows.size())));
    PeopleInfo* self = GameContext::Player();
    int64_t fame = data ? data->familyM->GetShengWang() : 0;
    deposittext->SetText(eng::Format("{0}\n{1}", LgManager::GetKeyValue(327, std::to_string(fame)),
                                     LgManager::GetKeyValue(13, CommonData::MoneySplit(self ? self->Deposit() : 0))));
}

void FuPinU::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<FuPinCellInfo*>(dataInfo);
    if (!cell || !info) return;
    cell->SetPartText("name", info->GetName());
    cell->SetPartText("count", LgManager::GetKeyValue(348, std::to_string(info->GetFuPinCount())));
    cell->SetPartText("price", LgManager::GetKeyValue(347, CommonData::MoneySplit(info->GetPrice())));
    cell->SetPartText("sw", LgManager::GetKeyValue(327, eng::Format("+{0}", info->GetAddSw())));
    cell->SetPartText("des", info->GetDes());
    cell->Part("donenode")->SetActive(info->IsOwn);
}

void FuPinU::DateCellClick(CellDataInfo* dateInfo, int) {
    auto* info = dynamic_cast<FuPinCellInfo*>(dateInfo);
    // Stored before the checks, so a row that is not a project clears the earlier selection
    // instead of leaving it for a later answer.
    selDateInfo = info;
    GameManager* gm = GameManager::Instance;
    if (!info || !gm || !gm->IsCanClick(true)) return;
    if (info->IsOwn) {
        GameContext::Toast(LgManager::GetLgById(349), false);
        return;
    }
    kit::ShowBox("", eng::Format(LgManager::GetLgById(350), info->GetName(), CommonData::MoneySplit(info->GetPrice())),
                 {353, 354, 28}, [this](int b) { return CellBoxClick(b); });
}

// Answer 2 leaves without paying, 1 pays for the plain fame, and the remaining button asks for the
// video. The video route returns 1 and PlayAdsCallBack hides the box itself once the video has
// been played.
int FuPinU::CellBoxClick(int type) {
    if (type == 2) return 0;
    GameDataManager* data = GameContext::Data();
    if (!data || !selDateInfo) return 0;
    // Checked ahead of both routes, so no video starts for a project the savings cannot cover.
    // FuPinEvent still charges through its own check, as time passes while the video plays.
    if (!data->familyM->SelfDespotIsEnough(selDateInfo->GetPrice(), true)) return 1;
    if (type == 1) {
        FuPinEvent(false);
        return 0;
    }
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { PlayAdsCallBack(info); };
    // Set before PlayAds, so that an answer arriving during that call already finds the project it
    // belongs to.
    adsFor_ = selDateInfo->GoodsId;
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
    return 1;
}

void FuPinU::PlayAdsCallBack(PalyAdsInfo info) {
    if (info.asdState != AdsState_playOk) return;
    // Only the one video asked for this project funds it, once.
    if (adsFor_ < 0 || !selDateInfo || selDateInfo->GoodsId != adsFor_ || selDateInfo->IsOwn) return;
    // Cleared before funding: a second answer then stops at the check above. An answer for project
    // 3 is likewise dropped if the player has meanwhile selected project 5.
    adsFor_ = -1;
    kit::HideBox();
    FuPinEvent(true);
}

void FuPinU::FuPinEvent(bool isplayads) {
    GameManager* gm = GameManager::Instance;
    GameDataManager* data = GameContext::Data();
    FuPinCellInfo* info = selDateInfo;
    if (!gm || !data || !info) return;
    // A non-zero result means the price was not taken, so the project stays unfunded and no fame
    // is given.
    if (gm->CostMoneyAndTili(info->GetPrice(), 0, true) != 0) return;
    info->BeginFuPin();
    // The toast and the family get the same figure: a project worth 30 fame gives 60 after a
    // video.
    const int f = isplayads ? info->GetAddSw() * 2 : info->GetAddSw();
    GameContext::Toast(eng::Format(LgManager::GetLgById(351), f), false);
    data->familyM->AddShengWang(f);
    UpdateInfo();
    data->chengjiuM->AddCurProcess(ChengJiu_fupin_100);
}

void FuPinU::HelpCLick() {
    if (IMainScreen* main = GameContext::MainScreen()) main->SWHelpCLick();
}

// With the selection gone, a video answer that arrives after this is ignored by PlayAdsCallBack.
void FuPinU::ForgetGame() {
    selDateInfo = nullptr;
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
