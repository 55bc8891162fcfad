/*
 * Takes a rewarded-video request from the choice of a unit to the callback. Start ties the units'
 * events to AdsLoadPlayEvent; PlayAds stores the request with its own finished flag and starts a
 * video. A confirmed reward is only noted, and the close event then schedules the finish, while a
 * play error schedules it directly. These paths and the immediate finish without a video all end
 * in Finish.
 */
#include "ads/AdsManager.h"

#include "ads/RewardAdsCellInfo.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ads/RewardVideoSdk.h"

AdsManager* AdsManager::Instance = nullptr;
std::string AdsManager::adsappid;

// The flag starts as true, so a finish before the first request does nothing. Ids are copied up to
// the shorter list; slots left over stay empty and get no unit in Start.
AdsManager::AdsManager()
    : curFinished_(std::make_shared<bool>(true)), self_(std::make_shared<AdsManager*>(this)) {
    Instance = this;
    const eng::Settings& s = eng::Settings::Get();
    adsappid = s.adAppId;
    for (size_t i = 0; i < rewardcodeIdStr.size() && i < s.adUnitIds.size(); ++i) rewardcodeIdStr[i] = s.adUnitIds[i];
}

AdsManager::~AdsManager() {
    *self_ = nullptr;
    // A newer manager may have taken over Instance; it must stay registered.
    if (Instance == this) Instance = nullptr;
}

const std::array<const char*, 4>& AdsManager::Permissions() {
    static const std::array<const char*, 4> list = {
        "android.permission.ACCESS_COARSE_LOCATION",
        "android.permission.READ_EXTERNAL_STORAGE",
        "android.permission.WRITE_EXTERNAL_STORAGE",
        "android.permission.READ_PHONE_STATE",
    };
    return list;
}

void AdsManager::GetPremission() {
    // Nothing reads the answers; a refusal changes nothing.
    for (const char* p : Permissions()) eng::Device::RequestPermission(p);
}

void AdsManager::Start() {
    GetPremission();
    eng::ads::RewardVideoSdk::Init();
    for (const std::string& id : rewardcodeIdStr) {
        if (id.empty()) {
            eng::Log::Info("ads: no reward unit id configured for this slot");
            continue;
        }
        auto cell = std::make_unique<RewardAdsCellInfo>(AdsType_rewardVideo, id);
        cell->myloadPlayEvent = [this](AdsCellBaseInfo* c, AdsState st) { AdsLoadPlayEvent(c, st); };
        adsCellInfoList.push_back(std::move(cell));
    }
    eng::Log::Info("init ads");
}

void AdsManager::Ready() {
    for (auto& cell : adsCellInfoList)
        if (!cell->IsReday()) cell->Ready();
}

void AdsManager::PlayAds(const PalyAdsInfo& info) {
    // A request still in progress is replaced and never called back.
    palyAdsInfo = info;
    // The caller may pass a record that already went through a request; a leftover true would turn
    // a plain close into a success.
    palyAdsInfo.isPlayOk = false;
    // A new flag, not a reset of the old one: a finish still waiting for the next frame holds the
    // old flag and must not mark this request.
    curFinished_ = std::make_shared<bool>(false);
    for (auto& cell : adsCellInfoList) {
        if (cell->IsReday()) {
            cell->Play();
            return;
        }
    }
    // No video anywhere: the request succeeds at once, and the units load.
    Ready();
    palyAdsInfo.asdState = AdsState_playOk;
    PlayAdsFinish();
}

void AdsManager::AdsLoadPlayEvent(AdsCellBaseInfo* cellInfo, AdsState state) {
    switch (state) {
    case AdsState_loadOk:
        break;
    case AdsState_loadError:
        eng::Log::Info("！！！！加载广告错误");
        break;
    case AdsState_playOk:
        palyAdsInfo.isPlayOk = true;
        palyAdsInfo.asdState = AdsState_playOk;
        break;
    case AdsState_playError:
        palyAdsInfo.asdState = AdsState_playError;
        AdsFinishEvent_zixiancheng();
        break;
    case AdsState_close:
    default:
        if (palyAdsInfo.isPlayOk) {
            palyAdsInfo.asdState = AdsState_playOk;
            AdsFinishEvent_zixiancheng();
        }
        // Ready skips units whose IsReday is still true, so a unit must clear its loaded state
        // before it reports the close.
        Ready();
        break;
    }
}

void AdsManager::AdsFinishEvent_zixiancheng() {
    // The request is decided now; the finish follows on the next frame for
    // this very request, even when another one starts meanwhile.
    Request req{palyAdsInfo, curFinished_};
    std::weak_ptr<AdsManager*> self = self_;
    eng::Scheduler::NextFrame([self, req] {
        auto s = self.lock();
        if (s && *s) (*s)->Finish(req);
    });
}

void AdsManager::PlayAdsFinish() { Finish(Request{palyAdsInfo, curFinished_}); }

void AdsManager::Finish(const Request& req) {
    // Copies of one request share this flag, so when two closes schedule two finishes, the second
    // returns here.
    if (!req.finished || *req.finished) return;
    *req.finished = true;
    // This record is separate from palyAdsInfo, so the callback can start a new request without
    // changing what is read here.
    const PalyAdsInfo& info = req.info;
    if (info.asdState == AdsState_playOk) {
        if (::GameDataManager* data = GameManager::GameDataManager()) {
            if (ChengJiuManager* cj = data->chengjiuM.get()) {
                if (cj->taskM) cj->taskM->AddTaskCount(task_playads);
                cj->AddCurProcess(chengjiu_playads);
            }
        }
    } else {
        GameContext::Toast(LgManager::GetPlayAdsLog(info.asdState), true);
    }
    if (info.palyAdsCallBack) info.palyAdsCallBack(info);
}
