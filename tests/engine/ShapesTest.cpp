// The software renderer's shapes by their pixels: rounded corners copied
// from a circle made once, meshes and turned bars filled row by row, and a
// large translucent fill copied from tiles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Types.h"

namespace {

using namespace eng;

// A renderer whose canvas units are its pixels, y up from the bottom row.
struct Target {
    std::unique_ptr<SdlRenderer> r;
    int w, h;
    Target(int width, int height) : r(SdlRenderer::Offscreen(width, height)), w(width), h(height) {
        r->SetTarget(1, width, height);
        r->SetTransform(Affine{});
        r->BeginFrame(colors::White);
    }
    // The pixel at canvas (x, y), y up.
    Color At(int x, int y) const { return r->PixelAt(x, h - 1 - y); }
};

bool Near(Color a, Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(Shapes, ARoundedPanelHasFourAlikeCornersAndAFilledBody) {
    Target t(200, 160);
    ASSERT_NE(t.r, nullptr);
    const Color panel{40, 90, 200, 255};
    t.r->FillRoundRect({20, 20, 160, 120}, 30, panel);
    t.r->StrokeRoundRect({20, 20, 160, 120}, 30, 4, colors::Black);
    // The corner square's outer pixel stays paper; the body and the middle
    // of each edge are the panel's colour or its ring's.
    for (auto [x, y] : {std::pair{20, 20}, {179, 20}, {20, 139}, {179, 139}})
        EXPECT_EQ(t.At(x, y), colors::White) << x << "," << y;
    EXPECT_EQ(t.At(100, 80), panel);
    for (auto [x, y] : {std::pair{100, 21}, {100, 138}, {21, 80}, {178, 80}})
        EXPECT_EQ(t.At(x, y), colors::Black) << x << "," << y;
    // The four corners are mirror images of one another, pixel for pixel.
    for (int dy = 0; dy < 30; ++dy)
        for (int dx = 0; dx < 30; ++dx) {
            const Color a = t.At(20 + dx, 20 + dy);
            ASSERT_EQ(t.At(179 - dx, 20 + dy), a) << dx << "," << dy;
            ASSERT_EQ(t.At(20 + dx, 139 - dy), a) << dx << "," << dy;
            ASSERT_EQ(t.At(179 - dx, 139 - dy), a) << dx << "," << dy;
        }
    // On the arc's diagonal: paper outside, ring, then the panel inside.
    EXPECT_EQ(t.At(23, 23), colors::White);
    EXPECT_EQ(t.At(30, 30), colors::Black);
    EXPECT_EQ(t.At(36, 36), panel);
}

TEST(Shapes, ATranslucentMeshBlendsEachPixelOnceWithoutHolesOrSeams) {
    Target t(120, 120);
    ASSERT_NE(t.r, nullptr);
    // A square of eight triangles round its centre, every edge shared,
    // the centre and the corners at odd fractions of a pixel.
    const Color ink{0, 0, 0, 128};
    std::vector<UIVertex> v{{{60.3f, 59.7f}, ink}};
    const Vec2 rim[8] = {{10.2f, 10.6f},   {60.1f, 10.6f},  {109.9f, 10.6f}, {109.9f, 60.4f},
                         {109.9f, 109.3f}, {60.1f, 109.3f}, {10.2f, 109.3f}, {10.2f, 60.4f}};
    for (const Vec2& p : rim) v.push_back({p, ink});
    std::vector<int> idx;
    for (int i = 0; i < 8; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % 8});
    t.r->DrawTriangles(v, idx);
    const Color once = t.At(40, 40);
    EXPECT_TRUE(Near(once, Color{127, 127, 127, 255}, 3)) << int(once.r);
    for (int y = 12; y < 108; ++y)
        for (int x = 12; x < 108; ++x) ASSERT_EQ(t.At(x, y), once) << x << "," << y;
    EXPECT_EQ(t.At(8, 60), colors::White);
    EXPECT_EQ(t.At(112, 60), colors::White);
}

TEST(Shapes, ATurnedBarIsAnUnbrokenLineOfItsWidth) {
    Target t(200, 200);
    ASSERT_NE(t.r, nullptr);
    // A bar 4 wide from (20, 30) to (180, 150), as the family tree turns its lines.
    Affine m = Affine::Translate({100, 90}).Then(Affine::RotateScale(-53.13f, {1, 1}));
    t.r->SetTransform(m);
    t.r->FillRect({-2, -100, 4, 200}, colors::Black);
    for (int x = 25; x < 175; ++x) {
        const int y = static_cast<int>(30 + (x - 20) * 0.75f);
        int dark = 0;
        for (int dy = -6; dy <= 6; ++dy)
            if (t.At(x, y + dy) == colors::Black) ++dark;
        // About 4 / cos(37 deg) = 5 pixels of the column, never a gap.
        EXPECT_GE(dark, 4) << x;
        EXPECT_LE(dark, 6) << x;
    }
}

TEST(Shapes, ALargeTranslucentFillDimsEveryPixelAlike) {
    Target t(700, 600);
    ASSERT_NE(t.r, nullptr);
    t.r->FillRect({0, 0, 350, 600}, Color{200, 40, 40, 255});
    t.r->FillRect({0, 0, 700, 600}, Color{0, 0, 0, 128});
    const Color paper = t.At(600, 300), red = t.At(100, 300);
    EXPECT_TRUE(Near(paper, Color{127, 127, 127, 255}, 3)) << int(paper.r);
    EXPECT_TRUE(Near(red, Color{100, 20, 20, 255}, 3)) << int(red.r) << "," << int(red.g);
    // Tile seams and edges alike.
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 700; x += 5) ASSERT_EQ(t.At(x, y), x < 350 ? red : paper) << x << "," << y;
}

}  // namespace
