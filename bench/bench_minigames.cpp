// One frame of each mini-game drawn by the software renderer into a 540 x 960
// target (the default window): the spotting game's 64 cells, the escape
// puzzle's 100 cells, and the car game after 2000 frames of play, driven by
// a simple autopilot that steers round the obstacles.
#include <benchmark/benchmark.h>

#include <memory>

#include "ads/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/GameResultUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/LayoutWidgets.h"

namespace {

using namespace eng;

const Color kPaper{246, 239, 227, 255};

// One set of mini-games with its own canvas, renderer and manager. Each benchmark function builds
// a fresh one, so no play carries over from one run to the next through these objects.
struct Games {
    Canvas canvas{540, 960};
    std::unique_ptr<SdlRenderer> r = SdlRenderer::Offscreen(540, 960);
    std::unique_ptr<GameManager> gm;
    HanZIGameUI* hanzi = nullptr;
    TaoTuoGame* taotuo = nullptr;
    CarGameUI* car = nullptr;

    Games() {
        Log::SetQuiet(true);
        LayoutWidgets::Register();
        Clock::UseVirtual(true);
        gm = std::make_unique<GameManager>();
        auto h = std::make_unique<HanZIGameUI>(LoadLayout(HanZIGameUI::LayoutFile, canvas.Root()));
        auto t = std::make_unique<TaoTuoGame>(LoadLayout(TaoTuoGame::LayoutFile, canvas.Root()));
        auto c = std::make_unique<CarGameUI>(LoadLayout(CarGameUI::LayoutFile, canvas.Root()));
        auto b = std::make_unique<GameResultUI>(LoadLayout(GameResultUI::LayoutFile, canvas.Root()));
        // The plain pointers are taken before the moves below empty the unique_ptrs. The manager
        // owns the screens from then on, so these pointers hold until gm is reset.
        hanzi = h.get();
        taotuo = t.get();
        car = c.get();
        gm->RegisterScreen(ScreenId_HanZIGameUI, std::move(h));
        gm->RegisterScreen(ScreenId_TaoTuoGame, std::move(t));
        gm->RegisterScreen(ScreenId_CarGameUI, std::move(c));
        gm->RegisterScreen(ScreenId_GameResultUI, std::move(b));
        gm->InitScreens();
        GameDataManager* d = GameManager::GameDataManager();
        // Dates are day numbers with 360 days to a year: the player is born on day 792800, is
        // twenty on day 800000 and has day 818000 as the expected last one. The fields are filled
        // in before the person is made the player.
        d->Day = 800000;
        PeopleInfo* p = d->PeopleM()->GeneralPeopleInfo(true);
        p->dateofBirth = d->Day - 20 * 360;
        p->DateOfYuJiDead = d->Day + 50 * 360;
        p->YueYuCount = 17;  // the longest puzzle
        d->FamilyM()->ChangeSelfInfoKey(p);
    }
    // The manager goes first, while the canvas its screens were loaded into still exists and the
    // clock is still virtual.
    ~Games() {
        gm.reset();
        Clock::UseVirtual(false);
    }
    // The clock moves before the callbacks run, and the canvas updates last, so the picture drawn
    // next shows this frame's changes.
    void Frame() {
        Clock::Advance(1.0 / 60);
        FrameLoop::RunFrame();
        canvas.Update(1.0f / 60);
    }
    // Steers each car away from the next obstacle coming down its lanes.
    void Steer() {
        // The road position falls as the car drives, so road + pos.y is where an obstacle stands
        // now. With road at -2500, one at y = 3000 stands at 500 and still counts; at -2700 it
        // stands at 300 and is taken as passed.
        float road = car->RoadPosition();
        for (int side = 0; side < 2; ++side) {
            const auto& plan = side == 0 ? car->zhangAiwuPosList_left : car->zhangAiwuPosList_right;
            const PosInfo* next = nullptr;
            for (const PosInfo& pos : plan)
                if (road + pos.y > 400 && (!next || pos.y < next->y)) next = &pos;
            // The lowest y still above the mark is the nearest obstacle. With none left on this
            // side, the car stays where it is.
            if (!next) continue;
            // An exact comparison of lane positions: any x other than the one GetXPos gives for
            // this side counts as the other lane. Steer runs before each frame, so the same press
            // repeats until the obstacle is passed.
            bool inner = next->x == CarGameUI::GetXPos(side == 0 ? car_left : car_rigth, car_normal);
            if (inner) {
                car->CarMoveCLick_Down(side);
            } else {
                car->CarMoveCLick_Up(side);
            }
        }
    }
};

// Both needs are checked before any timing. After SkipWithError the benchmark function must return
// without entering its loop, which is why callers leave on false.
bool Ready(benchmark::State& state, Games& g) {
    std::string err;
    if (!Fonts::Init(&err)) {
        state.SkipWithError(err.c_str());
        return false;
    }
    if (!g.r) {
        state.SkipWithError("no offscreen renderer");
        return false;
    }
    return true;
}

// Each timed pass moves the game on by 1/60 s and draws it, so the figure covers game logic,
// layout and drawing together. The game keeps running while it is measured.
void Measure(benchmark::State& state, Games& g) {
    g.r->RenderFrame(g.canvas, kPaper);  // warm the glyph cache
    for (auto _ : state) {
        g.Frame();
        g.r->RenderFrame(g.canvas, kPaper);
        benchmark::DoNotOptimize(g.r->drawCalls);
    }
    state.counters["drawCalls"] = g.r->drawCalls;
}

void BM_HanZiFrame(benchmark::State& state) {
    Games g;
    if (!Ready(state, g)) return;
    g.hanzi->Show();
    g.hanzi->ReadyGo();
    g.Frame();
    Measure(state, g);
}
BENCHMARK(BM_HanZiFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_TaoTuoFrame(benchmark::State& state) {
    Games g;
    if (!Ready(state, g)) return;
    g.taotuo->Show();
    g.taotuo->ReadyGo();
    g.Frame();
    Measure(state, g);
}
BENCHMARK(BM_TaoTuoFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Plays up to 2000 frames, about 33 seconds of game time, outside the timed loop. The seed is set
// after the games are built and before the car game opens, so construction does not affect the
// drive. A crash ends the drive early, and the frame is then measured in that state.
void BM_CarFrameAfter2000(benchmark::State& state) {
    Games g;
    if (!Ready(state, g)) return;
    Random::Global().Seed(2024);
    g.car->Show();
    g.car->ReadyGo();
    for (int f = 0; f < 2000 && g.car->gamestate == SmallGameState::play; ++f) {
        g.Steer();
        g.Frame();
    }
    // The sign is turned because the road position is negative after driving: -5200 is reported as
    // 5200.
    state.counters["distance"] = -g.car->RoadPosition();
    state.counters["pool"] = static_cast<double>(g.car->zhangaiwunodePool.size());
    Measure(state, g);
}
BENCHMARK(BM_CarFrameAfter2000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
