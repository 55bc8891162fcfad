// Turned nodes: where the software renderer puts their pixels, how they
// compose with their parents, hit testing, and angles that are not numbers.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "support/TestDriver.h"
#include "support/ScratchFolder.h"

namespace {

using namespace eng;

constexpr Color kBar{200, 40, 40, 255};

bool IsBar(Color c) { return c.r > 150 && c.g < 100 && c.b < 100; }

// One canvas unit is one pixel: a 1080 x 1920 screen and target.
class Rotation : public ::testing::Test {
protected:
    void SetUp() override {
        r = SdlRenderer::Offscreen(1080, 1920);
        ASSERT_NE(r, nullptr);
    }
    // A bar of the given size at a canvas point, its pivot there.
    Node* Bar(Node* parent, Vec2 at, Vec2 size, float degrees, Vec2 pivot = {0.5f, 0.5f}) {
        Node* n = parent->AddChild("bar");
        n->anchorMin = n->anchorMax = {0, 0};
        n->pivot = pivot;
        n->anchoredPosition = at;
        n->sizeDelta = size;
        n->localRotation = degrees;
        n->AddComponent<Image>()->color = kBar;
        return n;
    }
    void Draw() {
        t.GetCanvas().RebuildLayout();
        r->RenderFrame(t.GetCanvas(), colors::White);
    }
    // The bar's colour at a canvas point (y up).
    bool BarAt(float x, float y) { return IsBar(r->PixelAt(static_cast<int>(x), static_cast<int>(1920 - y))); }
    TestDriver t{1080, 1920};
    std::unique_ptr<SdlRenderer> r;
};

TEST_F(Rotation, ABarTurnedAQuarterCoversItsColumn) {
    Bar(t.Root(), {540, 960}, {100, 10}, 90);
    Draw();
    for (float y = 912; y < 1008; y += 8) {
        EXPECT_TRUE(BarAt(540, y)) << y;
        EXPECT_FALSE(BarAt(528, y)) << y;
        EXPECT_FALSE(BarAt(552, y)) << y;
    }
    EXPECT_FALSE(BarAt(540, 1014));
    EXPECT_FALSE(BarAt(585, 960));  // where the unturned bar would end
}

TEST_F(Rotation, ATreeLineEndsWhereTheTreeNeedsIt) {
    // 145 long at -43.60 degrees from its left end.
    const Vec2 start{300, 1000};
    const float deg = -43.60f, len = 145, th = 4;
    Bar(t.Root(), start, {len, th}, deg, {0, 0.5f});
    Draw();
    const double rad = deg * M_PI / 180.0;
    const double ux = std::cos(rad), uy = std::sin(rad);
    double lo = 1e9, hi = -1e9, across = 0;
    int hits = 0;
    for (int py = 850; py < 1050; ++py)
        for (int px = 250; px < 500; ++px) {
            if (!IsBar(r->PixelAt(px, py))) continue;
            ++hits;
            double x = px + 0.5 - start.x, y = (1920 - py - 0.5) - start.y;
            double along = x * ux + y * uy;
            lo = std::min(lo, along);
            hi = std::max(hi, along);
            across = std::max(across, std::fabs(-x * uy + y * ux));
        }
    ASSERT_GT(hits, 400);
    EXPECT_NEAR(lo, 0, 1.0);
    EXPECT_NEAR(hi, len, 1.0);
    EXPECT_LE(across, th / 2 + 1.0);
    // The end point itself, as the tree computes it.
    Vec2 end{static_cast<float>(start.x + len * ux), static_cast<float>(start.y + len * uy)};
    EXPECT_NEAR(end.x, 405.0f, 0.1f);
    EXPECT_NEAR(end.y, 900.0f, 0.1f);
    EXPECT_TRUE(BarAt(end.x - 2 * ux, end.y - 2 * uy));
    EXPECT_FALSE(BarAt(end.x + 3 * ux, end.y + 3 * uy));
}

TEST_F(Rotation, AChildTurnsWithItsParent) {
    Node* parent = Bar(t.Root(), {540, 960}, {20, 20}, 90);
    parent->Get<Image>()->color = Color{40, 40, 200, 255};
    // 200 to the parent's right, in its own units: above it once turned.
    Node* child = Bar(parent, {0, 0}, {60, 10}, 0);
    child->anchorMin = child->anchorMax = {0.5f, 0.5f};
    child->anchoredPosition = {200, 0};
    Draw();
    EXPECT_TRUE(BarAt(540, 1160 + 25));  // upright: 60 high
    EXPECT_TRUE(BarAt(540, 1160 - 25));
    EXPECT_FALSE(BarAt(565, 1160));
    EXPECT_FALSE(BarAt(740, 960));  // not where the unturned parent puts it
    EXPECT_EQ(child->WorldRect().center().x, 540);
    EXPECT_NEAR(child->WorldRect().center().y, 1160, 0.01f);
    // Its own quarter turn adds up to a half turn: lying flat again.
    child->localRotation = 90;
    Draw();
    EXPECT_TRUE(BarAt(540 + 25, 1160));
    EXPECT_TRUE(BarAt(540 - 25, 1160));
    EXPECT_FALSE(BarAt(540, 1160 + 20));
}

TEST_F(Rotation, ATurnedPictureAndRoundedPanelDrawTurned) {
    testsupport::ScratchFolder dir("rotation");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kBar.r, kBar.g, kBar.b, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir.Path() + "/line.png").c_str()), 0);
    SDL_FreeSurface(s);
    Resources::SetFolder(dir.Path());
    Node* pic = Bar(t.Root(), {300, 960}, {100, 10}, 90);
    pic->Get<Image>()->color = colors::White;
    pic->Get<Image>()->SetSprite("line");
    Node* panel = Bar(t.Root(), {700, 960}, {100, 10}, 90);
    panel->Get<Image>()->cornerRadius = 4;
    panel->Get<Image>()->borderWidth = 2;
    panel->Get<Image>()->borderColor = kBar;
    Node* tilted = Bar(t.Root(), {900, 960}, {100, 10}, 30);
    tilted->Get<Image>()->cornerRadius = 4;
    Draw();
    Resources::SetFolder("");
    for (float y : {920.0f, 960.0f, 1000.0f}) {
        EXPECT_TRUE(BarAt(300, y)) << y;
        EXPECT_FALSE(BarAt(320, y)) << y;
        EXPECT_TRUE(BarAt(700, y)) << y;
        EXPECT_FALSE(BarAt(720, y)) << y;
    }
    // 30 degrees: 40 along the bar is 20 up.
    EXPECT_TRUE(BarAt(900 + 40 * std::cos(M_PI / 6), 960 + 40 * std::sin(M_PI / 6)));
    EXPECT_FALSE(BarAt(940, 960 - 10));
}

TEST_F(Rotation, HitsFollowTheTurnAndANothingHitsNothing) {
    Node* b = Bar(t.Root(), {540, 960}, {400, 40}, 90);
    int clicks = 0;
    b->AddComponent<Button>()->onClick = [&] { ++clicks; };
    Canvas& c = t.GetCanvas();
    auto px = [&](float x, float y) { return c.CanvasToScreen({x, y}); };
    EXPECT_EQ(c.HitTest(px(540, 1140)), b);  // up the turned bar
    EXPECT_EQ(c.HitTest(px(720, 960)), nullptr);  // where it would lie unturned
    t.ClickAt(px(540, 800));
    EXPECT_EQ(clicks, 1);
    // At 45 degrees the corner of the bounding box is outside the bar.
    b->localRotation = 45;
    c.RebuildLayout();
    EXPECT_EQ(c.HitTest(px(540 + 100, 960 + 100)), b);
    EXPECT_EQ(c.HitTest(px(540 + 120, 960 - 120)), nullptr);
    // A turned node of zero size hits nothing and draws nothing.
    b->sizeDelta = {0, 40};
    c.RebuildLayout();
    EXPECT_EQ(c.HitTest(px(540, 960)), nullptr);
    NullRenderer nr(1080, 1920);
    nr.RenderFrame(c, colors::White);
    EXPECT_EQ(nr.drawCalls, 0);
}

TEST_F(Rotation, AnglesThatAreNotNumbersOrAreHugeHaveADefinedTurn) {
    EXPECT_EQ(NormalizedDegrees(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(NormalizedDegrees(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(NormalizedDegrees(1e9f), 280);
    EXPECT_EQ(NormalizedDegrees(-90), 270);
    EXPECT_EQ(NormalizedDegrees(720), 0);
    Node* nan = Bar(t.Root(), {300, 960}, {100, 10}, std::numeric_limits<float>::quiet_NaN());
    Node* huge = Bar(t.Root(), {700, 960}, {100, 10}, 1e9f);
    Draw();
    EXPECT_TRUE(BarAt(340, 960));  // NaN lies flat
    EXPECT_EQ(nan->WorldRect(), (Rect{250, 955, 100, 10}));
    // 1e9 degrees is 280: nearly upright.
    EXPECT_TRUE(BarAt(700 + 40 * std::cos(280 * M_PI / 180), 960 + 40 * std::sin(280 * M_PI / 180)));
    EXPECT_FALSE(BarAt(740, 960));
    EXPECT_EQ(t.GetCanvas().HitTest(t.GetCanvas().CanvasToScreen({300, 960})), nan);
    Vec2 up{static_cast<float>(700 + 30 * std::cos(280 * M_PI / 180)), static_cast<float>(960 + 30 * std::sin(280 * M_PI / 180))};
    EXPECT_EQ(t.GetCanvas().HitTest(t.GetCanvas().CanvasToScreen(up)), huge);
    EXPECT_EQ(t.GetCanvas().HitTest(t.GetCanvas().CanvasToScreen({740, 960})), nullptr);
}

TEST_F(Rotation, ALayoutTurnsANodeAndATurnedTextIsDrawn) {
    std::string err;
    if (!Fonts::Init(&err)) GTEST_SKIP() << err;
    Node* n = LoadLayoutText(R"(<layout><Node name="tree" anchor="stretch">
        <Image name="line" anchor="bottom-left" pivot="0,0.5" pos="300,1000" size="145,6" rotation="-43.6" color="#121A2D"/>
        <Text name="t" anchor="bottom-left" pos="500,1400" size="400,60" rotation="30" fontSize="44">转过来的字</Text>
      </Node></layout>)", "tree.xml", t.Root());
    EXPECT_FLOAT_EQ(n->Find("line")->localRotation, -43.6f);
    Draw();
    // Some dark glyph pixels lie above the unturned text's top line.
    int above = 0;
    for (int py = 1920 - 1560; py < 1920 - 1460; ++py)
        for (int px = 500; px < 900; ++px) {
            Color c = r->PixelAt(px, py);
            if (c.r < 140 && c.g < 140) ++above;
        }
    EXPECT_GT(above, 50);
    t.Screenshot("engine_rotation");
}

}  // namespace
