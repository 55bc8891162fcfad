// The software renderer's own drawing into the target's pixels against SDL's
// drawing of the same calls: every case draws alike both ways, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Types.h"

namespace {

using namespace eng;

constexpr int kW = 160, kH = 120;

// A renderer whose canvas units are its pixels, y up from the bottom row,
// over a background of coloured stripes and a translucent wash, so that
// every blend meets varied colours beneath it.
std::unique_ptr<SdlRenderer> Drawn(bool direct, const std::function<void(SdlRenderer&)>& draw) {
    auto r = SdlRenderer::Offscreen(kW, kH);
    // A null renderer goes back undrawn, for the tests' ASSERT_NE to report.
    if (!r) return r;
    // Set before the first drawing call, so the background goes the same way as the case itself.
    r->drawsPixels = direct;
    r->SetTarget(1, kW, kH);
    r->SetTransform(Affine{});
    r->BeginFrame(Color{246, 239, 227, 255});
    // Eight stripes of 20 cover the 160 columns exactly. The last, i = 7, starts at x = 140 with
    // red 210 and green 25, so no channel leaves the byte range.
    for (int i = 0; i < 8; ++i)
        r->FillRect({i * 20.0f, 0, 20, kH},
                    Color{static_cast<uint8_t>(30 * i), static_cast<uint8_t>(200 - 25 * i), 90, 255});
    r->FillRect({0, 30, kW, 40}, Color{255, 255, 255, 77});
    // The case may leave a transform or clip behind, because the renderer is not used for another
    // case.
    draw(*r);
    return r;
}

// The first pixel that differs, or an empty text.
std::string FirstDifference(const SdlRenderer& a, const SdlRenderer& b) {
    // Compares exactly, alpha included. The position counts rows from the top while the cases draw
    // with y up: a report of "5,10" is canvas y = 119 - 10 = 109.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            if (!(p == q))
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p.r) + " " +
                       std::to_string(p.g) + " " + std::to_string(p.b) + " " + std::to_string(p.a) + " against " +
                       std::to_string(q.r) + " " + std::to_string(q.g) + " " + std::to_string(q.b) + " " +
                       std::to_string(q.a);
        }
    return "";
}

// One drawing to be replayed on two renderers. It must make the same calls both times, or the
// comparison means nothing.
struct Case {
    const char* name;
    std::function<void(SdlRenderer&)> draw;
};

// With wrapping off and a layout width of 400, long text can run past the 160-pixel canvas instead
// of being broken to fit it.
TextLayoutResult Laid(const std::string& s, float size, Color c) {
    TextStyle st;
    st.fontSize = size;
    st.color = c;
    st.wrap = false;
    return LayoutText(s, st, 400, 100);
}

TEST(SoftPixels, EveryCallDrawsThePixelsSdlDraws) {
    // One opaque and one translucent colour, so that both plain overwriting and blending are
    // compared.
    const Color ink{20, 60, 160, 255}, veil{200, 30, 30, 150};
    const std::vector<Case> cases = {
        {"fills at fractions of a pixel",
         [&](SdlRenderer& r) {
             // The edges fall at x = 10.4 and 40.9 and at y = 10.6 and 31.09, so both ways must
             // round each edge alike.
             r.FillRect({10.4f, 10.6f, 30.5f, 20.49f}, ink);
             r.FillRect({50.99f, 5.01f, 0.3f, 50.2f}, ink);  // thinner than a pixel: one column
             r.FillRect({60, 70, 40, 0.2f}, ink);            // lower than a pixel: one row
         }},
        {"fills past the edges",
         [&](SdlRenderer& r) {
             // The first keeps only its part up to (39.5, 29.5); the second loses what lies beyond
             // x = 160 and y = 120.
             r.FillRect({-20.5f, -10.5f, 60, 40}, ink);
             r.FillRect({140.5f, 100.5f, 60, 40}, ink);
         }},
        {"large translucent fills",
         [&](SdlRenderer& r) {
             // Covers the faintest, middle and nearly opaque alphas, and zero. Alpha also shifts
             // the left edge: 1 starts at x = 2.6, while 128 starts at 15.3 and so ends at 165.3,
             // past the right edge.
             for (uint8_t a : {uint8_t{1}, uint8_t{128}, uint8_t{254}, uint8_t{0}})
                 r.FillRect({2.5f + a / 10.0f, 2.2f, 150, 115}, Color{11, 201, 41, a});
         }},
        {"rounded panels",
         [&](SdlRenderer& r) {
             r.FillRoundRect({10.3f, 10.7f, 80, 50}, 12, ink);
             r.FillRoundRect({100, 10, 40, 40}, 20, ink);  // a disc
             r.FillRoundRect({100, 60, 50, 24}, 12, ink);  // a pill
             r.FillRoundRect({20, 70, 60, 40}, 9, veil);
             r.FillRoundRect({-10, 90, 40, 40}, 10, ink);  // past the corner
         }},
        {"rings",
         [&](SdlRenderer& r) {
             r.StrokeRoundRect({10.3f, 10.7f, 80, 50}, 12, 3, ink);
             r.StrokeRoundRect({100, 10, 40, 40}, 20, 2, veil);
             // Radius 0 gives square corners, and the width of 1.5 is not a whole number of
             // pixels.
             r.StrokeRoundRect({20, 70, 60, 40}, 0, 1.5f, ink);
         }},
        {"meshes and turned bars",
         [&](SdlRenderer& r) {
             r.DrawTriangles({{{10.2f, 10.7f}, ink}, {{120.6f, 20.1f}, ink}, {{60.3f, 100.9f}, ink}}, {0, 1, 2});
             // Turns about the canvas centre (80, 60). The transform stays for both fills below,
             // whose rectangles are therefore centred on the origin.
             r.SetTransform(Affine::Translate({80, 60}).Then(Affine::RotateScale(-30, {1, 1})));
             r.FillRect({-3, -50, 6, 100}, ink);
             r.FillRoundRect({-30, -10, 60, 20}, 8, ink);
         }},
        {"clips, nested and empty",
         [&](SdlRenderer& r) {
             r.PushClip({20.5f, 20.5f, 100, 60});
             r.FillRoundRect({0, 0, 160, 120}, 30, ink);
             // This clip shares nothing with the one around it or with the canvas, so the two
             // fills under it must leave no pixel.
             r.PushClip({200, 200, 10, 10});
             r.FillRect({0, 0, 160, 120}, veil);
             r.FillRect({0, 0, 160, 120}, ink);
             r.PopClip();
             r.PushClip({40, 40, 30, 30});
             r.FillRect({0, 0, 160, 120}, Color{255, 255, 0, 255});
             r.PopClip();
             r.PopClip();
             // Reaches outside the first clip, which began at 20.5, so a clip left over after the
             // last pop would show.
             r.FillRect({0, 0, 30, 30}, Color{0, 0, 0, 255});
         }},
        {"back to an empty clip",
         [&](SdlRenderer& r) {
             r.PushClip({200, 200, 10, 10});
             // The inner clip lies on the canvas but inside an empty one. After the pop the empty
             // clip is back, and a way of drawing that took it for no clip at all would show the
             // panel.
             r.PushClip({10, 10, 20, 20});
             r.PopClip();
             r.FillRoundRect({5, 5, 150, 110}, 20, ink);
             r.PopClip();
         }},
        {"pictures between fills",
         [&](SdlRenderer& r) {
             // Fills and pictures overlap in turn, so a way of drawing that put off one kind would
             // end with the wrong one on top.
             r.FillRect({10, 10, 100, 100}, ink);
             r.DrawSprite("funcicon/zupu", {20.5f, 20.5f, 76, 76}, colors::White);
             r.FillRoundRect({60, 60, 80, 50}, 10, veil);
             r.DrawSprite("funcicon/zupu", {70, 30, 80, 80}, Color{255, 200, 200, 180});
             r.FillRect({90, 0, 20, 120}, ink);
         }},
        {"pictures clipped, enlarged and past the edges",
         [&](SdlRenderer& r) {
             r.PushClip({30.5f, 25.5f, 70, 50});
             // Scaling, tint and a clip at fractions of a pixel meet in one picture; the next two
             // are cut by the canvas edges instead, and the last is only half a pixel high.
             r.DrawSprite("funcicon/zupu", {10.3f, 10.6f, 100.4f, 90.2f}, Color{200, 255, 255, 255});
             r.PopClip();
             r.DrawSprite("funcicon/zupu", {100, 50, 200, 200}, colors::White);
             r.DrawSprite("funcicon/zupu", {-40, -30, 90, 90}, colors::White);
             r.DrawSprite("funcicon/zupu", {120, 0, 30, 0.5f}, colors::White);
         }},
    };
    for (const Case& c : cases) {
        auto sdl = Drawn(false, c.draw), own = Drawn(true, c.draw);
        ASSERT_NE(sdl, nullptr);
        ASSERT_NE(own, nullptr);
        // An empty text means no difference. A mismatch lets the remaining cases run, whereas a
        // missing renderer above ends the test.
        EXPECT_EQ(FirstDifference(*sdl, *own), "") << c.name;
    }
}

TEST(SoftPixels, TextDrawsThePixelsSdlDraws) {
    std::string err;
    // Without fonts there is nothing to compare, so the test is skipped with the reason rather
    // than failed.
    if (!Fonts::Init(&err)) GTEST_SKIP() << err;
    const std::vector<Case> cases = {
        {"plain text",
         [](SdlRenderer& r) {
             r.DrawText(Laid("人生 Life 123", 18, Color{20, 20, 20, 255}), {4.3f, 110.6f});
         }},
        {"faint text",
         [](SdlRenderer& r) {
             r.DrawText(Laid("淡淡的字", 24, Color{200, 20, 20, 200}), {10, 80});
         }},
        {"text past the edges",
         [](SdlRenderer& r) {
             r.DrawText(Laid("边上的字边上的字边上的字", 30, Color{255, 255, 255, 255}), {-15, 20});
         }},
        {"clipped text",
         [](SdlRenderer& r) {
             r.PushClip({30, 40, 50, 20});
             r.DrawText(Laid("被裁的字 clipped", 22, Color{0, 0, 90, 255}), {10, 70});
             r.PopClip();
         }},
        {"turned text",
         [](SdlRenderer& r) {
             // Turned text cannot be copied upright to the pixel grid, so this compares the
             // rotated glyphs as well.
             r.SetTransform(Affine::Translate({40, 80}).Then(Affine::RotateScale(20, {1, 1})));
             r.DrawText(Laid("斜的字", 20, Color{0, 0, 0, 255}), {0, 0});
         }},
    };
    for (const Case& c : cases) {
        auto sdl = Drawn(false, c.draw), own = Drawn(true, c.draw);
        ASSERT_NE(sdl, nullptr);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(FirstDifference(*sdl, *own), "") << c.name;
    }
}

}  // namespace
