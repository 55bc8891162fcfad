// One 1080 x 1920 frame with fifty texts and a twenty-row list, drawn by the
// software renderer into a 540 x 960 target (the default window).
#include <benchmark/benchmark.h>

#include "engine/Format.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;

// A fixed scene shared by both benchmarks below, built in code without a layout file. Positions
// are in the canvas's 1080 x 1920 units, while the renderer's target is 540 x 960 pixels. The
// texts fill the upper half and the list the lower half.
struct Scene {
    Canvas canvas{540, 960};
    std::unique_ptr<SdlRenderer> r = SdlRenderer::Offscreen(540, 960);
    Scene() {
        Node* root = canvas.Root();
        Node* bg = root->AddChild("bg");
        bg->Stretch();
        bg->AddComponent<Image>()->color = Color{246, 239, 227, 255};
        // Fifty texts of a dozen to thirty characters, some with colour markup.
        for (int i = 0; i < 50; ++i) {
            Node* n = root->AddChild("t" + std::to_string(i));
            n->anchorMin = n->anchorMax = {0, 1};
            n->pivot = {0, 1};
            // Two columns 520 apart, with a new line every second text: i = 7 lands at (560,
            // -148). The last line ends 940 below the top, which leaves 40 free above the list,
            // whose upper edge is 980 below the top.
            n->anchoredPosition = {40.0f + (i % 2) * 520, -40.0f - (i / 2) * 36.0f};
            n->sizeDelta = {500, 36};
            auto* t = n->AddComponent<Text>();
            t->fontSize = i % 3 == 0 ? 30 : 26;
            t->SetText(Format("第{0}年 <color=#E8734A>存款</color> ¥{1},000 心情(120) 健康", 2022 + i, 37 * i));
        }
        // A list of twenty rows: card, icon, name, age and a button.
        Node* list = root->AddChild("list");
        list->anchorMin = list->anchorMax = {0.5f, 0};
        list->pivot = {0.5f, 0};
        list->anchoredPosition = {0, 40};
        list->sizeDelta = {1000, 900};
        auto* sr = list->AddComponent<ScrollRect>();
        Node* view = list->AddChild("Viewport");
        view->Stretch();
        // The content is 3215 high in a view of 900, so clipping is what keeps the lower rows from
        // being drawn past the list.
        view->clipChildren = true;
        Node* content = view->AddChild("Content");
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0, 1};
        // Width 0 with anchors at both sides means as wide as the view. The height is 20 rows at a
        // pitch of 160, plus the 15 above the first row.
        content->sizeDelta = {0, 20 * 160 + 15};
        sr->content = content;
        sr->viewport = view;
        for (int i = 0; i < 20; ++i) {
            Node* row = content->AddChild("row" + std::to_string(i));
            row->anchorMin = {0, 1};
            row->anchorMax = {1, 1};
            row->pivot = {0.5f, 1};
            row->sizeDelta = {0, 140};
            // Rows are 140 high, so the pitch of 160 leaves gaps of 20. Row 5 starts at 815 and is
            // cut at the view's edge of 900; row 6 starts at 975, so six rows show and fourteen
            // lie outside the view.
            row->anchoredPosition = {0, -15.0f - 160 * i};
            auto* card = row->AddComponent<Image>();
            card->cornerRadius = 20;
            card->borderWidth = 2;
            card->borderColor = Color{226, 214, 194, 255};
            Node* icon = row->AddChild("icon");
            icon->anchorMin = icon->anchorMax = {0, 0.5f};
            icon->pivot = {0, 0.5f};
            icon->anchoredPosition = {20, 0};
            icon->sizeDelta = {100, 100};
            auto* ii = icon->AddComponent<Image>();
            ii->SetSprite("headicon/bench_missing");
            ii->label = "童";
            Node* name = row->AddChild("name");
            // The insets clear the neighbours: the icon ends 120 from the left and the button
            // starts 190 from the right, which leaves 30 free on either side of the name.
            name->Stretch(150, 0, 220, 0);
            auto* nt = name->AddComponent<Text>();
            nt->fontSize = 44;
            nt->alignment = TextAnchor::MiddleLeft;
            nt->SetText(Format("张小明{0}  <color=#E8734A>{1}岁</color>", i, 3 + i));
            Node* go = row->AddChild("go");
            go->anchorMin = go->anchorMax = {1, 0.5f};
            go->pivot = {1, 0.5f};
            go->anchoredPosition = {-20, 0};
            go->sizeDelta = {170, 100};
            auto* gi = go->AddComponent<Image>();
            gi->color = Color{232, 115, 74, 255};
            gi->cornerRadius = 18;
            go->AddComponent<Button>();
            Node* gt = go->AddChild("Text");
            gt->Stretch();
            auto* gtt = gt->AddComponent<Text>();
            gtt->fontSize = 30;
            gtt->color = colors::White;
            gtt->alignment = TextAnchor::MiddleCenter;
            gtt->SetText("查看");
        }
        // Runs one update before the scene is handed out, so the first layout of all these nodes
        // is not part of the measured frames.
        canvas.Update(0.016f);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    std::string err;
    // The font is made ready before the Scene is built, and a failure skips the benchmark with the
    // loader's own message.
    if (!Fonts::Init(&err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    Scene s;
    if (!s.r) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    s.r->RenderFrame(s.canvas, Color{246, 239, 227, 255});  // warm the glyph cache
    // The canvas update is timed along with the drawing. Nothing in the scene is changed between
    // passes, so this is the cost of a still screen, not of one whose texts change.
    for (auto _ : state) {
        s.canvas.Update(1.0f / 60);
        s.r->RenderFrame(s.canvas, Color{246, 239, 227, 255});
        benchmark::DoNotOptimize(s.r->drawCalls);
    }
    state.counters["drawCalls"] = s.r->drawCalls;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The same scene through the null renderer: the scene walk and layout alone.
void BM_NullFrame(benchmark::State& state) {
    Scene s;
    // Uses the same 540 x 960 target as the software renderer, so the two results can be compared:
    // the difference is roughly the cost of drawing. The Scene's own renderer is not used here.
    NullRenderer nr(540, 960);
    for (auto _ : state) {
        s.canvas.Update(1.0f / 60);
        nr.RenderFrame(s.canvas, Color{246, 239, 227, 255});
    }
}
BENCHMARK(BM_NullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
