// One frame (update and the software renderer) of the game's screens over
// the main screen of a life played for twenty years, at the default window
// (540 x 960, argument 540) and at the phone's own size (1080 x 1920,
// argument 1080). Goals: under 4 ms at 540 and under 8 ms at 1080. The
// counter firstMs: the frame the screen opens in, its texts all new;
// idleCpuPct: the window loop's share of a core on the screen left alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "ScreenWorld.h"
#include "core/GameDataManager.h"
#include "core/PopBoxInfo.h"
#include "core/ScreenRegistry.h"
#include "economy/HouseListUI.h"
#include "economy/HouseManager.h"
#include "economy/WorkUI.h"
#include "engine/ui/FrameSignature.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/FamilyManager.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "school/KaoShiUI.h"
#include "school/SchoolInfo.h"
#include "school/SchoolManager.h"
#include "ui/PopBoxUI.h"

namespace {

// The share of one core the window loop takes on the open screen while
// nobody touches it: two seconds of frames, each one's fingerprint taken and
// the frame drawn only when it changed, as the loop does; a frame that
// changes nothing costs a third of its time, as the loop then wakes at most
// twenty times a second instead of sixty.
double IdleCpuPercent(ScreenWorld& w, eng::SdlRenderer& r) {
    using Clock = std::chrono::steady_clock;
    eng::FrameSignature signature;
    uint64_t shown = signature.Of(w.Canvas());
    double busy = 0;
    for (int i = 0; i < 120; ++i) {
        const auto start = Clock::now();
        w.Frame();
        const uint64_t now = signature.Of(w.Canvas());
        const bool changed = now != shown;
        if (changed) r.RenderFrame(w.Canvas(), ScreenWorld::kPaper);
        shown = now;
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        busy += changed ? spent : spent / 3;
    }
    return busy / 2.0 * 100;
}

// Opens a screen over the main screen, times its frames, closes it again.
void Frames(benchmark::State& state, const char* name, const std::function<void(ScreenWorld&)>& open,
            const std::function<void(ScreenWorld&)>& close) {
    ScreenWorld& w = ScreenWorld::Get();
    const int width = static_cast<int>(state.range(0));
    eng::SdlRenderer* r = w.At(width, width * 16 / 9);
    if (!r) {
        state.SkipWithError("no font or no offscreen renderer");
        return;
    }
    if (!w.Ready()) {
        state.SkipWithError("the life ended before twenty years");
        return;
    }
    // The first frame after the screen opens, every text's texture made anew.
    r->ClearCaches();
    const auto start = std::chrono::steady_clock::now();
    if (open) open(w);
    w.Frame();
    r->RenderFrame(w.Canvas(), ScreenWorld::kPaper);
    state.counters["firstMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    w.Frames(2);
    r->RenderFrame(w.Canvas(), ScreenWorld::kPaper);
    for (auto _ : state) {
        w.Frame();
        r->RenderFrame(w.Canvas(), ScreenWorld::kPaper);
        benchmark::DoNotOptimize(r->drawCalls);
    }
    state.counters["drawCalls"] = r->drawCalls;
    state.counters["years"] = w.Years();
    state.counters["idleCpuPct"] = IdleCpuPercent(w, *r);
    // LIFE_BENCH_SHOTS=<folder>: a picture of each benchmark's frame to look at.
    if (const char* shots = std::getenv("LIFE_BENCH_SHOTS"))
        r->SavePng(std::string(shots) + "/" + name + std::to_string(width) + ".png");
    if (close) close(w);
    w.Frames(2);
}

template <class T>
T* Screen(ScreenWorld& w, ScreenId id) {
    return w.Root().GetScreen<T>(id);
}

void Hide(ScreenWorld& w, ScreenId id) { w.Root().GetScreen(id)->Hide(); }

void BM_MainScreenFrame(benchmark::State& state) { Frames(state, "main", nullptr, nullptr); }

void BM_BoxOverMainFrame(benchmark::State& state) {
    Frames(
        state, "box",
        [](ScreenWorld& w) {
            PopBoxInfo info("");
            info.des = "你在路上捡到了一个钱包, 里面有一些现金和一张身份证。";
            info.btnTitle[0] = "上交";
            info.btnTitle[2] = "留下";
            w.Root().popboxui->Show(info);
        },
        [](ScreenWorld& w) { w.Root().popboxui->Hide(); });
}

void BM_RelativesFrame(benchmark::State& state) {
    Frames(
        state, "relatives", [](ScreenWorld& w) { Screen<GuanXIUI>(w, ScreenId_GuanXIUI)->Show(); },
        [](ScreenWorld& w) { Hide(w, ScreenId_GuanXIUI); });
}

void BM_JobMarketFrame(benchmark::State& state) {
    Frames(
        state, "jobs",
        [](ScreenWorld& w) {
            w.Data()->FamilyM()->SetTiLi(300);
            Screen<WorkUI>(w, ScreenId_WorkUI)->Show();
        },
        [](ScreenWorld& w) { Hide(w, ScreenId_WorkUI); });
}

void BM_HouseListFrame(benchmark::State& state) {
    Frames(
        state, "houses",
        [](ScreenWorld& w) {
            w.Data()->houseM->GeneralSellList();
            Screen<HouseListUI>(w, ScreenId_HouseListUI)->Show();
        },
        [](ScreenWorld& w) { Hide(w, ScreenId_HouseListUI); });
}

void BM_ExamPaperFrame(benchmark::State& state) {
    Frames(
        state, "exam",
        [](ScreenWorld& w) {
            SchoolInfo offer;
            offer.SchoolType = 300;
            offer.Seed = 4242;
            w.Player()->GotoSchool(&offer, w.Data()->Day, 0);
            auto* exam = Screen<KaoShiUI>(w, ScreenId_KaoShiUI);
            exam->Show(w.Player()->GetSchoolInfo(), Learn_zhengzhi, "期末考试", 10);
            exam->onfinishKaoshi = [](int) { return 0; };
        },
        [](ScreenWorld& w) { Hide(w, ScreenId_KaoShiUI); });
}

void BM_HanZiFrame(benchmark::State& state) {
    Frames(
        state, "hanzi",
        [](ScreenWorld& w) {
            auto* g = Screen<HanZIGameUI>(w, ScreenId_HanZIGameUI);
            g->Show();
            g->ReadyGo();
        },
        [](ScreenWorld& w) { Hide(w, ScreenId_HanZIGameUI); });
}

void BM_TaoTuoFrame(benchmark::State& state) {
    Frames(
        state, "taotuo",
        [](ScreenWorld& w) {
            auto* g = Screen<TaoTuoGame>(w, ScreenId_TaoTuoGame);
            g->Show();
            g->ReadyGo();
        },
        [](ScreenWorld& w) { Hide(w, ScreenId_TaoTuoGame); });
}

void BM_CarFrame(benchmark::State& state) {
    Frames(
        state, "car",
        [](ScreenWorld& w) {
            auto* g = Screen<CarGameUI>(w, ScreenId_CarGameUI);
            g->Show();
            g->ReadyGo();
            w.Frames(60);  // the road moving, the first obstacles out
        },
        [](ScreenWorld& w) { Hide(w, ScreenId_CarGameUI); });
}

#define SCREEN_BENCH(fn) BENCHMARK(fn)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)

SCREEN_BENCH(BM_MainScreenFrame);
SCREEN_BENCH(BM_BoxOverMainFrame);
SCREEN_BENCH(BM_RelativesFrame);
SCREEN_BENCH(BM_JobMarketFrame);
SCREEN_BENCH(BM_HouseListFrame);
SCREEN_BENCH(BM_ExamPaperFrame);
SCREEN_BENCH(BM_HanZiFrame);
SCREEN_BENCH(BM_TaoTuoFrame);
SCREEN_BENCH(BM_CarFrame);

}  // namespace
