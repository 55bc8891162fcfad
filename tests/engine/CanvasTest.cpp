// Screen fitting: the match value, the scale, the safe area.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "support/TestDriver.h"

namespace {

using namespace eng;

TEST(Canvas, MatchValueOfTheFittingRule) {
    struct Case { float w, h, match; };
    const Case cases[] = {
        {1080, 1920, 0},          // exactly 16:9
        {1080, 2340, 0},          // taller phones fit the width
        {1536, 2048, 0.4944444f}, // 3:4 tablet: |4/3 - 16/9| + 0.05
        {1920, 1080, 1},          // landscape: fit the height
        {1000, 827, 1},           // H/W at or below 0.8278: the cap
        {1080, 1910, 0},          // within 0.01 of 16:9
    };
    for (const Case& c : cases) EXPECT_NEAR(Canvas::MatchForScreen(c.w, c.h), c.match, 1e-4) << c.w << "x" << c.h;
    // Just past the tolerance.
    EXPECT_GT(Canvas::MatchForScreen(1080, 1905), 0.05f);
}

TEST(Canvas, ScaleAndSizeFollowTheMatch) {
    struct Case { int w, h; float scale; Vec2 size; };
    const Case cases[] = {
        {1080, 1920, 1, {1080, 1920}},
        {540, 960, 0.5f, {1080, 1920}},
        // 3:4: between fitting the width (1.4222) and the height (1.0667).
        {1536, 2048, std::pow(2.0f, std::log2(1536 / 1080.0f) * (1 - 0.4944444f) + std::log2(2048 / 1920.0f) * 0.4944444f), {0, 0}},
        // landscape fits the height: 1080 / 1920
        {1920, 1080, 0.5625f, {3413.333f, 1920}},
    };
    for (const Case& c : cases) {
        Canvas canvas(c.w, c.h);
        canvas.SetMatch(Canvas::MatchForScreen(static_cast<float>(c.w), static_cast<float>(c.h)));
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-3) << c.w << "x" << c.h;
        Vec2 s = canvas.Size();
        EXPECT_NEAR(s.x, c.w / c.scale, 0.1f);
        EXPECT_NEAR(s.y, c.h / c.scale, 0.1f);
        if (c.size.x > 0) {
            EXPECT_NEAR(s.x, c.size.x, 0.5f);
            EXPECT_NEAR(s.y, c.size.y, 0.5f);
        }
        EXPECT_EQ(canvas.Root()->RectSize(), s);
        // Screen and canvas coordinates map onto each other (y flipped).
        Vec2 px{c.w * 0.25f, c.h * 0.1f};
        Vec2 back = canvas.CanvasToScreen(canvas.ScreenToCanvas(px));
        EXPECT_NEAR(back.x, px.x, 0.01f);
        EXPECT_NEAR(back.y, px.y, 0.01f);
        EXPECT_NEAR(canvas.ScreenToCanvas({0, 0}).y, s.y, 0.1f);
    }
}

TEST(Canvas, SafeAreaAnchors) {
    struct Case { int w, h; Rect safe; Vec2 mn, mx; };
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        {1536, 2048, {0, 0, 1536, 2048}, {0, 0}, {1, 1}},
        {1920, 1080, {0, 0, 1920, 1080}, {0, 0}, {1, 1}},
        // an 80-pixel notch at the top of a 2340-high phone
        {1080, 2340, {0, 0, 1080, 2260}, {0, 0}, {1, 2260.0f / 2340}},
        // a home bar at the bottom; side insets never narrow the area
        {1080, 2340, {40, 60, 1000, 2200}, {0, 60.0f / 2340}, {1, 2260.0f / 2340}},
    };
    for (const Case& c : cases) {
        Canvas canvas(c.w, c.h);
        Rect safe = canvas.SafeArea();  // a desktop: the whole window
        EXPECT_EQ(safe, (Rect{0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}));
        canvas.SetSafeArea(c.safe);
        Vec2 mn, mx;
        Canvas::SafeAreaAnchors(canvas.SafeArea(), static_cast<float>(c.w), static_cast<float>(c.h), mn, mx);
        EXPECT_NEAR(mn.x, c.mn.x, 1e-6);
        EXPECT_NEAR(mn.y, c.mn.y, 1e-6);
        EXPECT_NEAR(mx.x, c.mx.x, 1e-6);
        EXPECT_NEAR(mx.y, c.mx.y, 1e-6);
        // A full-screen node with those anchors covers the safe area's height.
        Node* saferect = canvas.Root()->AddChild("saferect");
        saferect->SetAnchors(mn, mx);
        saferect->sizeDelta = {0, 0};
        float s = canvas.ScaleFactor();
        EXPECT_NEAR(saferect->WorldRect().h * s, c.safe.h, 0.5f);
        EXPECT_NEAR(saferect->WorldRect().w * s, c.w, 0.5f);
    }
}

TEST(Canvas, ResizingTheWindowResizesTheCanvas) {
    TestDriver t(540, 960);
    Node* full = t.Root()->AddChild("full");
    full->Stretch();
    EXPECT_NEAR(t.GetRect("full").h, 1920, 0.01f);
    t.GetCanvas().SetScreenSize(540, 1170);  // taller window, width still fits
    t.Frames(1);
    EXPECT_NEAR(t.GetRect("full").w, 1080, 0.01f);
    EXPECT_NEAR(t.GetRect("full").h, 2340, 0.01f);
}

}  // namespace
