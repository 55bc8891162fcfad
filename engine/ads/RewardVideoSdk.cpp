/*
 * Plays the part of a rewarded-video ad service inside the game. A load adds to a per-unit cache,
 * and a show takes one video from it and puts an overlay with a countdown on the main canvas,
 * which Tick updates each frame until it is closed. All state sits in one static State, whose
 * faults choose delays and failures. Listener calls are queued through the scheduler, so none runs
 * inside the call that caused it, and Reset drops those still waiting.
 */
#include "engine/ads/RewardVideoSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::ads {

namespace {

// The video on screen. While both flags are false it is still playing; Tick stops once either is
// set, so at most one becomes true. The node pointers are not owned and turn null if the scene
// destroys the overlay first.
struct Showing {
    std::string codeId;
    std::shared_ptr<RewardAdInteractionListener> listener;
    Node* overlay = nullptr;
    Text* countdown = nullptr;
    Button* close = nullptr;
    double start = 0;
    bool finished = false;  // the countdown ran out
    bool broken = false;    // the video failed while playing
    int frameToken = 0;
    int rewardAmount = 0;
    std::string rewardName;
};

struct State {
    bool initialised = false;
    std::string appId;
    AdManager manager;
    RewardVideoSdk::Faults faults;
    std::map<std::string, int> cached;  // videos ready per unit
    std::map<std::string, AdSlot> slots;  // last slot loaded per unit
    std::unique_ptr<Showing> showing;
    int generation = 0;  // bumped by Reset: pending work of before is dropped
    int loads = 0, shows = 0;
    AdSlot lastSlot;
    std::map<std::string, int> lastExtra;
};

State& S() {
    static State s;
    return s;
}

// Runs fn on the next frame unless the SDK was reset meanwhile.
void Later(std::function<void()> fn) {
    int gen = S().generation;
    Scheduler::NextFrame([gen, fn = std::move(fn)] {
        if (S().generation == gen) fn();
    });
}

void LaterAfter(float seconds, std::function<void()> fn) {
    // The number is taken when the work is queued. If Reset raises it from 0 to 1 during the
    // delay, the comparison fails and the listener is not called.
    int gen = S().generation;
    Scheduler::After(seconds, [gen, fn = std::move(fn)] {
        if (S().generation == gen) fn();
    });
}

bool KnownUnit(const std::string& id) {
    const auto& units = Settings::Get().adUnitIds;
    // With no units configured, every id is accepted.
    return units.empty() || std::find(units.begin(), units.end(), id) != units.end();
}

void CloseOverlay() {
    State& s = S();
    if (!s.showing) return;
    if (s.showing->frameToken) FrameLoop::Remove(s.showing->frameToken);
    if (s.showing->overlay) s.showing->overlay->Destroy();
    // Released last, because the steps above still read the token and the overlay from it.
    s.showing.reset();
}

void Tick() {
    State& s = S();
    Showing* sh = s.showing.get();
    if (!sh || sh->finished || sh->broken) return;
    double elapsed = Clock::Now() - sh->start;
    float total = s.faults.videoSeconds;
    // The simulated failure comes at half time: with videoSeconds at 10, from 5 s on. It is tested
    // before completion, so a video with this fault gives no reward.
    if (s.faults.videoError && elapsed >= total / 2) {
        sh->broken = true;
        if (sh->countdown) sh->countdown->SetText("视频播放出错，请关闭");
        // The queued call holds its own shared pointer, as the showing may be gone by the time it
        // runs.
        auto l = sh->listener;
        Later([l] { l->OnVideoError(50001, "video decode error"); });
        return;
    }
    if (elapsed >= total) {
        sh->finished = true;
        if (sh->countdown) sh->countdown->SetText("奖励已发放，可以关闭");
        auto l = sh->listener;
        bool ok = !s.faults.rewardNotVerified;
        int amount = sh->rewardAmount;
        std::string name = sh->rewardName;
        // One queued call keeps the order fixed: completion first, then the reward. A close
        // pressed in the same frame is queued behind it, so the reward still arrives before
        // OnAdClose.
        Later([l, ok, amount, name] {
            l->OnVideoComplete();
            l->OnRewardVerify(ok, amount, name);
        });
        return;
    }
    // Rounded up, so the text counts down to 1 and not to 0: with 5 s in total, 0.2 s elapsed
    // shows 5 and 4.1 s shows 1.
    int left = static_cast<int>(std::ceil(total - elapsed));
    if (sh->countdown) sh->countdown->SetText(Format("{0} 秒后获得奖励", left));
}

void OnClosePressed() {
    State& s = S();
    Showing* sh = s.showing.get();
    if (!sh) return;
    auto l = sh->listener;
    // Worked out before CloseOverlay, which frees what sh points to. After a playback error the
    // close does not count as a skip.
    bool skipped = !sh->finished && !sh->broken;
    CloseOverlay();
    Later([l, skipped] {
        if (skipped) l->OnSkippedVideo();
        l->OnAdClose();
    });
}

// Lets the SDK know when the overlay goes with its scene (a test's canvas
// may be destroyed while a video shows).
class OverlayGuard : public Component {
public:
    ~OverlayGuard() override {
        // The node is compared so that an old overlay destroyed late does not clear the pointers
        // of a newer showing.
        if (S().showing && S().showing->overlay == node()) {
            S().showing->overlay = nullptr;
            S().showing->countdown = nullptr;
            S().showing->close = nullptr;
        }
    }
};

// Builds the node tree and stores the countdown and the button in sh; the caller stores the
// returned overlay node. The button's handler captures nothing and finds the current showing
// through the shared state.
Node* BuildOverlay(Canvas& canvas, Showing& sh) {
    Node* o = canvas.Root()->AddChild("RewardVideoOverlay");
    o->AddComponent<OverlayGuard>();
    o->Stretch();
    auto* bg = o->AddComponent<Image>();
    bg->color = Color{12, 14, 20, 240};  // also stops touches reaching the game
    Node* screen = o->AddChild("video");
    screen->anchorMin = screen->anchorMax = {0.5f, 0.5f};
    screen->sizeDelta = {960, 540};
    auto* si = screen->AddComponent<Image>();
    si->color = Color{232, 115, 74, 255};
    si->cornerRadius = 24;
    si->raycastTarget = false;
    Node* title = screen->AddChild("title");
    title->Stretch(40, 40, 40, 40);
    auto* tt = title->AddComponent<Text>();
    tt->fontSize = 56;
    tt->color = colors::White;
    tt->alignment = TextAnchor::MiddleCenter;
    tt->SetText("奖励视频\n（演示广告）");
    Node* cd = o->AddChild("countdown");
    cd->anchorMin = cd->anchorMax = {0.5f, 0.5f};
    cd->anchoredPosition = {0, -360};
    cd->sizeDelta = {900, 80};
    auto* ct = cd->AddComponent<Text>();
    ct->fontSize = 38;
    ct->color = colors::White;
    ct->alignment = TextAnchor::MiddleCenter;
    Node* cl = o->AddChild("close");
    cl->anchorMin = cl->anchorMax = {1, 1};
    cl->pivot = {1, 1};
    cl->anchoredPosition = {-40, -60};
    cl->sizeDelta = {200, 120};
    auto* ci = cl->AddComponent<Image>();
    ci->color = Color{255, 255, 255, 60};
    ci->cornerRadius = 60;
    auto* cb = cl->AddComponent<Button>();
    cb->onClick = [] { OnClosePressed(); };
    Node* cll = cl->AddChild("Text");
    cll->Stretch();
    auto* clt = cll->AddComponent<Text>();
    clt->fontSize = 38;
    clt->color = colors::White;
    clt->alignment = TextAnchor::MiddleCenter;
    clt->SetText("关闭");
    sh.countdown = ct;
    sh.close = cb;
    o->SetAsLastSibling();
    return o;
}

}  // namespace

void RewardVideoSdk::Init() {
    State& s = S();
    // Later calls do nothing, so the app id stays as first read even if the settings change. Reset
    // does not undo this.
    if (s.initialised) return;
    s.initialised = true;
    s.appId = Settings::Get().adAppId;
    Log::Info("广告 SDK (演示) 初始化, appId=" + s.appId);
}

bool RewardVideoSdk::IsInitialised() { return S().initialised; }
const std::string& RewardVideoSdk::AppId() { return S().appId; }
AdManager* RewardVideoSdk::GetAdManager() { return &S().manager; }

void RewardVideoSdk::LoadRewardVideo(const AdSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener) {
    State& s = S();
    // Counted and recorded before any check, so refused requests and those without a listener show
    // up too.
    ++s.loads;
    s.lastSlot = slot;
    if (!listener) return;
    if (slot.codeId.empty() || !KnownUnit(slot.codeId)) {
        std::string id = slot.codeId;
        Later([listener, id] { listener->OnError(40006, "unknown ad unit id \"" + id + "\""); });
        return;
    }
    if (s.faults.loadError) {
        LaterAfter(s.faults.loadDelay, [listener] { listener->OnError(20001, "no ad to fill"); });
        return;
    }
    // Read at request time; changing the faults during the delay does not affect a load already
    // under way.
    bool cache = !s.faults.neverCache;
    AdSlot copy = slot;
    LaterAfter(s.faults.loadDelay, [listener, copy, cache] {
        listener->OnRewardVideoAdLoad();
        if (!cache) return;
        // Caching follows on a later Tick than the load notice. The count is raised before
        // OnRewardVideoCached, so the listener can show the video from within that call.
        Later([listener, copy] {
            S().cached[copy.codeId]++;
            S().slots[copy.codeId] = copy;
            listener->OnRewardVideoCached();
        });
    });
}

bool RewardVideoSdk::ShowRewardVideo(const std::string& codeId, const std::map<std::string, int>& extra,
                                     std::shared_ptr<RewardAdInteractionListener> listener) {
    State& s = S();
    ++s.shows;
    s.lastExtra = extra;
    if (!listener) return false;
    // Gives the caller false at once, while the listener gets the code and message on the next
    // Tick.
    auto fail = [&](int code, const std::string& msg) {
        Later([listener, code, msg] { listener->OnShowFailed(code, msg); });
        return false;
    };
    if (s.showing) return fail(30002, "a video is already showing");
    // Looking up an unseen unit inserts it with 0, which HasCachedVideo also reads as no video.
    if (s.cached[codeId] <= 0) return fail(30003, "no cached video for \"" + codeId + "\"");
    Canvas* canvas = Canvas::Main();
    if (!canvas) return fail(30004, "no screen to show the video on");
    // The checks above leave the cache alone, but a show that fails through the fault below still
    // uses up one video.
    s.cached[codeId]--;
    if (s.faults.showFailed) return fail(30001, "the video cannot be shown");
    auto sh = std::make_unique<Showing>();
    sh->codeId = codeId;
    sh->listener = listener;
    sh->start = Clock::Now();
    const AdSlot& slot = s.slots[codeId];
    // The reward is copied now, so a load that finishes during the video cannot change it.
    sh->rewardAmount = slot.rewardAmount;
    sh->rewardName = slot.rewardName;
    sh->overlay = BuildOverlay(*canvas, *sh);
    sh->frameToken = FrameLoop::Add([] { Tick(); });
    s.showing = std::move(sh);
    // Sets the first countdown text without waiting for a frame. It reads s.showing, so it must
    // follow the move above.
    Tick();
    Later([listener] { listener->OnAdShow("stand-in", "0"); });
    return true;
}

bool RewardVideoSdk::HasCachedVideo(const std::string& codeId) {
    auto it = S().cached.find(codeId);
    return it != S().cached.end() && it->second > 0;
}

bool RewardVideoSdk::IsShowing() { return S().showing != nullptr; }

// Null also while a showing is still active but its overlay was destroyed along with the scene.
Node* RewardVideoSdk::Overlay() { return S().showing ? S().showing->overlay : nullptr; }

bool RewardVideoSdk::PressClose() {
    if (!S().showing) return false;
    OnClosePressed();
    return true;
}

void RewardVideoSdk::SetFaults(const Faults& f) { S().faults = f; }
const RewardVideoSdk::Faults& RewardVideoSdk::GetFaults() { return S().faults; }

void RewardVideoSdk::Reset() {
    State& s = S();
    CloseOverlay();
    s.cached.clear();
    s.slots.clear();
    s.faults = Faults{};
    s.loads = s.shows = 0;
    s.lastSlot = AdSlot{};
    s.lastExtra.clear();
    // Drops the calls queued before the reset. The overlay was closed without telling its
    // listener.
    ++s.generation;
}

int RewardVideoSdk::LoadRequests() { return S().loads; }
int RewardVideoSdk::ShowRequests() { return S().shows; }
const AdSlot& RewardVideoSdk::LastSlot() { return S().lastSlot; }
const std::map<std::string, int>& RewardVideoSdk::LastShowExtra() { return S().lastExtra; }

}  // namespace eng::ads
