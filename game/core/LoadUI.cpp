/*
 * Takes the player from start-up to a running game through three load states. Show enters the
 * ready state, which resets the bar and asks the network clock for the date; a success moves on to
 * the running state, and a failure leaves the state alone and offers a retry. Update, called by
 * the frame loop, then advances the bar and enters the finish state at 100, which reveals the
 * start button. Its click either continues the saved game or creates a new person.
 */
#include "core/LoadUI.h"

#include "ads/AdsManager.h"
#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/NewLifeUI.h"
#include "core/ScreenRegistry.h"
#include "core/TurnBased.h"
#include "economy/ChengJiuManager.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/PopBoxUI.h"

LoadUI::LoadUI(eng::Node* root) : ScreenBase(root, "load") {
    startgamebtn = Part("startgamebtn");
    processText = Part<eng::Text>("barnode/processText");
    loadbar = Part<eng::Slider>("barnode/loadbar");
    versointext = Part<eng::Text>("versointext");
    logtext = Part<eng::Text>("logtext");
    OnClick("startgamebtn", [this] { StartGameClick(); });
    loadbar->minValue = 0;
    loadbar->maxValue = 100;
    loadbar->wholeNumbers = true;
    loadbar->interactable = false;
    // Registered for the whole life of the object, not just while it is shown, so Update itself
    // has to test for visibility.
    frameToken_ = eng::FrameLoop::Add([this] { Update(); });
}

LoadUI::~LoadUI() {
    // The frame callback captures a raw this, so it must be removed before the object goes away. A
    // token of 0 means that nothing was registered.
    if (frameToken_ != 0) eng::FrameLoop::Remove(frameToken_);
    *self_ = nullptr;
}

void LoadUI::Show() {
    Open();
    SetLoadState(LoadState_ready);
    // Writes the stored switch back unchanged; the point is the side effect, which starts or stops
    // the tune to match it.
    if (MusicManager::Instance) MusicManager::Instance->SetBgmState(MusicManager::GetBgmState());
    versointext->SetText(CommonData::GetGameVersion());
}

void LoadUI::SetLoadState(LoadState state) {
    // Set before the branch runs: if the clock answers within HandleData, FinishHandleData must
    // already find the ready state.
    loadsate = state;
    switch (state) {
    case LoadState_ready:
        startgamebtn->SetActive(false);
        SetProcess(0);
        HandleData();
        break;
    case LoadState_ing:
        break;
    case LoadState_finish:
        SetProcess(100);
        startgamebtn->SetActive(true);
        if (AdsManager::Instance) AdsManager::Instance->Ready();
        break;
    }
}

void LoadUI::SetProcess(int v) {
    curprocess = v;
    loadbar->SetValue(static_cast<float>(v), false);
    processText->SetText(eng::Format("{0}%", v));
}

void LoadUI::HandleData() {
    ::NetWorkTime* clock = GameManager::NetWorkTime();
    if (!clock) return;
    // Attached before InitTime, so that an answer given during that call is not missed.
    clock->onNetWorkTimeDelCallBack = [this](TimeState s) { GetTimeResult(s); };
    clock->InitTime();
}

// Any state other than success or fail is ignored and the screen goes on waiting.
void LoadUI::GetTimeResult(TimeState state) {
    if (state == state_success)
        FinishHandleData();
    else if (state == state_fail)
        GetDataError();
}

void LoadUI::FinishHandleData() {
    // A repeated or late success must not send a running or finished bar back to the running
    // state.
    if (loadsate != LoadState_ready) return;
    SetLoadState(LoadState_ing);
    if (AdsManager::Instance) AdsManager::Instance->Ready();
}

void LoadUI::GetDataError() {
    // The queued task holds only a weak handle, so it does nothing when the screen is destroyed
    // before the next frame.
    std::weak_ptr<LoadUI*> weak = self_;
    eng::Scheduler::NextFrame([weak] {
        std::shared_ptr<LoadUI*> alive = weak.lock();
        if (!alive || !*alive) return;
        LoadUI* self = *alive;
        // The game's own line, with what a player at a terminal can do about it.
        eng::Log::Error(
            "get time fail: no date server answered; set LIFE_DATESERVERS to one that answers, "
            "or run our own: python3 scripts/dateserver.py 8080 & with "
            "LIFE_DATESERVERS=http://127.0.0.1:8080/");
        GameManager* gm = GameManager::Instance;
        if (!gm || !gm->PopBoxUI()) return;
        PopBoxInfo info;
        info.des = LgManager::GetLgById(70);
        info.btnTitle[0] = LgManager::GetLgById(71);
        info.onClickEvent = [self](int type) { return self->GetDataErrorBoxClick(type); };
        gm->PopBoxUI()->Show(info);
    });
}

int LoadUI::GetDataErrorBoxClick(int type) {
    // The failure did not change the load state, so a success after this retry is still accepted
    // by FinishHandleData.
    if (type == 0) HandleData();
    return 0;
}

void LoadUI::StartGameClick() {
    GameManager* gm = GameManager::Instance;
    ::GameDataManager* data = GameManager::GameDataManager();
    if (!gm || !data) return;
    if (::TurnBased* tb = GameManager::TurnBased()) tb->isBegin = false;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn_func);
    eng::Stopwatch sw;
    int result = data->OpenFile();
    eng::Log::Info(eng::Format(" 读取+解析 存档时间 ={0}", sw.ElapsedMilliseconds()));
    // Only 0 continues the saved game. Every other result falls through to a random new person and
    // the birth screen.
    if (result == 0) {
        data->chengjiuM->UpdateTodayInfo();
        gm->BeginGame();
        return;
    }
    gm->RandomPlayerInfo();
    if (auto* birth = gm->GetScreen<NewLifeUI>(ScreenId_NewLifeUI)) birth->Show();
    data->chengjiuM->UpdateTodayInfo();
}

void LoadUI::FinishInitSdk(int code) {
    std::weak_ptr<LoadUI*> weak = self_;
    eng::Scheduler::NextFrame([weak, code] {
        std::shared_ptr<LoadUI*> alive = weak.lock();
        if (!alive || !*alive) return;
        LoadUI* self = *alive;
        if (!self->logtext) return;
        // The old text is read inside the task, so two results queued in the same frame are both
        // appended.
        self->logtext->SetText(self->logtext->GetText() + (code == -999 ? "～～error" : "～～登陆"));
    });
}

void LoadUI::Update() {
    // The bar runs only while the screen's object is active.
    if (!Root()->IsActiveInHierarchy()) return;
    if (loadsate == LoadState_ing) SetProcess(curprocess + 1);
    // Tested after the step, so the frame that goes from 99 to 100 also finishes. The state test
    // keeps the finish branch from running again on later frames.
    if (curprocess >= 100 && loadsate != LoadState_finish) SetLoadState(LoadState_finish);
}

const std::string& LoadUI::ProcessStr() const { return processText->GetText(); }

bool LoadUI::IsStartShown() const { return startgamebtn->ActiveSelf(); }
