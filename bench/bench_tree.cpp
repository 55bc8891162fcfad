// The family tree of a seeded family of 1500 births: how long the tree
// screen takes to rebuild (walk, places, lines, first window), one scroll's
// redraw of the window alone, and one whole frame after a scroll (redraw,
// layout and the software renderer at the default 540 x 960 window).
// Goals: the rebuild under 50 ms, a scrolled frame within 16 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/people/TreeFamily.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "people/ZuPuUI.h"
#include "ui/UIScrollViewNode.h"

namespace {

struct TreeBench {
    PeopleWorld w;
    eng::Canvas canvas;
    std::unique_ptr<ZuPuUI> ui;
    int members = 0;
    explicit TreeBench(int width = 540) : canvas(width, width * 16 / 9) {
        canvas.MakeMain();
        members = TreeFamily(w).Grow(20261229);
        ui = std::make_unique<ZuPuUI>(eng::LoadLayout("zupu", canvas.Root()));
        ui->Init();
        ui->Show();
        canvas.Update(1.0f / 60);
    }
    JiaZuTree& Tree() { return *ui->jiazutreenode; }
    eng::ScrollRect* Scroll() { return Tree().scroviewnode->scrollRect; }
    // Back and forth over a tenth of the content's height, a step a frame.
    void Step(int i) {
        const float h = Tree().scroviewnode->_contentRect->RectSize().y;
        Scroll()->ScrollBy({0, (i / 20) % 2 == 0 ? h / 200 : -h / 200});
    }
};

void BM_TreeRebuild(benchmark::State& state) {
    TreeBench b;
    for (auto _ : state) b.ui->UpdateInfo(false);
    state.counters["persons"] = b.Tree().totalpeonum;
    state.counters["generations"] = b.Tree().totallayernum;
}
BENCHMARK(BM_TreeRebuild)->Unit(benchmark::kMillisecond);

void BM_TreeScrollRedraw(benchmark::State& state) {
    TreeBench b;
    int i = 0;
    for (auto _ : state) {
        b.Step(i++);  // the scroll reports the move and the tree redraws
    }
    state.counters["cards"] = static_cast<double>(b.Tree().headnodelist.size());
    state.counters["lines"] = static_cast<double>(b.Tree().linelist.size());
}
BENCHMARK(BM_TreeScrollRedraw)->Unit(benchmark::kMicrosecond);

void BM_TreeScrolledFrame(benchmark::State& state) {
    std::string err;
    if (!eng::Fonts::Init(&err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    TreeBench b;
    std::unique_ptr<eng::SdlRenderer> r = eng::SdlRenderer::Offscreen(540, 960);
    if (!r) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    r->RenderFrame(b.canvas, eng::Color{246, 239, 227, 255});  // warm the glyph cache
    int i = 0;
    for (auto _ : state) {
        b.Step(i++);
        b.canvas.Update(1.0f / 60);
        r->RenderFrame(b.canvas, eng::Color{246, 239, 227, 255});
        benchmark::DoNotOptimize(r->drawCalls);
    }
    state.counters["drawCalls"] = r->drawCalls;
}
BENCHMARK(BM_TreeScrolledFrame)->Unit(benchmark::kMillisecond);

// The tree's frame at the default window (argument 540) and at the phone's
// own 1080 x 1920: still, while scrolling, and the first frame after the
// screen opens (its rebuild and every text's texture made anew).
// Goals: under 4 ms at 540 and 8 ms at 1080, the first frame no stall.
std::unique_ptr<eng::SdlRenderer> TreeRenderer(benchmark::State& state, TreeBench& b) {
    std::string err;
    if (!eng::Fonts::Init(&err)) {
        state.SkipWithError(err.c_str());
        return nullptr;
    }
    auto r = eng::SdlRenderer::Offscreen(b.canvas.ScreenWidth(), b.canvas.ScreenHeight());
    if (!r) state.SkipWithError("no offscreen renderer");
    return r;
}

// Frames of the tree, scrolled a step before each one or not.
void TreeFrames(benchmark::State& state, bool scrolling) {
    TreeBench b(static_cast<int>(state.range(0)));
    auto r = TreeRenderer(state, b);
    if (!r) return;
    r->RenderFrame(b.canvas, eng::Color{246, 239, 227, 255});
    int i = 0;
    for (auto _ : state) {
        if (scrolling) b.Step(i++);
        b.canvas.Update(1.0f / 60);
        r->RenderFrame(b.canvas, eng::Color{246, 239, 227, 255});
        benchmark::DoNotOptimize(r->drawCalls);
    }
    state.counters["drawCalls"] = r->drawCalls;
}

void BM_TreeStillFrame(benchmark::State& state) { TreeFrames(state, false); }
BENCHMARK(BM_TreeStillFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_TreeScrollingFrame(benchmark::State& state) { TreeFrames(state, true); }
BENCHMARK(BM_TreeScrollingFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_TreeFirstFrame(benchmark::State& state) {
    TreeBench b(static_cast<int>(state.range(0)));
    auto r = TreeRenderer(state, b);
    if (!r) return;
    for (auto _ : state) {
        state.PauseTiming();
        b.ui->Hide();
        b.canvas.Update(1.0f / 60);
        r->ClearCaches();
        state.ResumeTiming();
        b.ui->Show();
        b.canvas.Update(1.0f / 60);
        r->RenderFrame(b.canvas, eng::Color{246, 239, 227, 255});
        benchmark::DoNotOptimize(r->drawCalls);
    }
    state.counters["drawCalls"] = r->drawCalls;
}
BENCHMARK(BM_TreeFirstFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
