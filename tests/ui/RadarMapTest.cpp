// The radar chart: axis tips, strips, the data polygon and when the mesh is built.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Node.h"
#include "ui/RadarMap.h"

namespace {

void ExpectNear(eng::Vec2 p, float x, float y, float eps = 0.005f) {
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
}

struct Chart {
    eng::Node node{"radar"};
    RadarMap* map;
    explicit Chart(int n = 7, int r = 100) {
        map = node.AddComponent<RadarMap>();
        map->attrPoint = n;
        map->radius = r;
    }
    const eng::VertexHelper& Build() {
        map->RebuildIfDirty();
        return map->Mesh();
    }
};

std::vector<eng::Vec2> Values(std::initializer_list<float> xs) {
    std::vector<eng::Vec2> v;
    for (float x : xs) v.push_back({x, 0});
    return v;
}

}  // namespace

TEST(RadarMap, SevenAxisTipsTurnClockwiseFromTheTop) {
    Chart c(7, 100);
    ExpectNear(c.map->GetPosbyIndex(6), 0, 100);
    ExpectNear(c.map->GetPosbyIndex(0), 78.18f, 62.35f);
    ExpectNear(c.map->GetPosbyIndex(1), 97.49f, -22.25f);
    // Clockwise: the tip after the top one lies to its right.
    EXPECT_GT(c.map->GetPosbyIndex(0).x, 0);
    EXPECT_LT(c.map->GetPosbyIndex(5).x, 0);
    // Index n and beyond repeat the directions from tip 0.
    ExpectNear(c.map->GetPosbyIndex(7), 78.18f, 62.35f);
    ExpectNear(c.map->GetPosbyIndex(8), 97.49f, -22.25f);
}

TEST(RadarMap, StripCornersLieAQuarterClockwiseOfTheDirection) {
    auto r = RadarMap::GetRect({0, 0}, {10, 0}, 2);
    // Direction +x turned a quarter clockwise is -y.
    ExpectNear(r[0], 0, -2);
    ExpectNear(r[1], 0, 2);
    ExpectNear(r[2], 10, 2);
    ExpectNear(r[3], 10, -2);
}

TEST(RadarMap, FiveAxesDrawTwentyFiveStripsAndOneTrianglePerPoint) {
    Chart c(5, 100);
    c.map->AddDatas(Values({10, 20, 30, 40, 50}));
    const auto& mesh = c.Build();
    EXPECT_EQ(c.map->tQuadList.size(), 25u);
    EXPECT_EQ(c.map->tTriangleList.size(), 15u);
    EXPECT_EQ(mesh.currentVertCount(), 15 + 25 * 4);
    // Triangles first, then two triangles per strip.
    EXPECT_EQ(mesh.Indices().size(), 15u + 25u * 6u);
}

TEST(RadarMap, StripsComeInOrderAxesInnerRingsOuterRingWithTheirAlphas) {
    Chart c(5, 100);
    c.map->bglineWidth = 2;
    c.Build();
    const auto& q = c.map->tQuadList;
    ASSERT_EQ(q.size(), 25u);
    // Axis 0: centre corners at alpha 0.4, tip corners opaque; 2 px half-thickness.
    EXPECT_EQ(q[0][0].color, eng::Color(0, 0, 0, 102));
    EXPECT_EQ(q[0][1].color, eng::Color(0, 0, 0, 102));
    EXPECT_EQ(q[0][2].color, eng::Color(0, 0, 0, 255));
    eng::Vec2 tip0 = c.map->GetPosbyIndex(0);
    eng::Vec2 mid = (q[0][2].position + q[0][3].position) * 0.5f;
    ExpectNear(mid, tip0.x, tip0.y);
    float thick = std::hypot(q[0][2].position.x - q[0][3].position.x, q[0][2].position.y - q[0][3].position.y);
    EXPECT_NEAR(thick, 4.0f, 1e-4);
    // Rings at 0.25, 0.5, 0.75 with alphas 0.3, 0.5, 0.75 and half the thickness.
    const uint8_t alphas[3] = {eng::Color::FromFloat(0, 0, 0, 0.3f).a, eng::Color::FromFloat(0, 0, 0, 0.5f).a,
                               eng::Color::FromFloat(0, 0, 0, 0.75f).a};
    const float scales[3] = {0.25f, 0.5f, 0.75f};
    for (int ring = 0; ring < 3; ++ring) {
        const auto& s = q[5 + ring * 5];
        EXPECT_EQ(s[0].color.a, alphas[ring]) << ring;
        eng::Vec2 start = (s[0].position + s[1].position) * 0.5f;
        ExpectNear(start, tip0.x * scales[ring], tip0.y * scales[ring]);
        float t = std::hypot(s[0].position.x - s[1].position.x, s[0].position.y - s[1].position.y);
        EXPECT_NEAR(t, 2.0f, 1e-4);
    }
    // Outer ring: the last strip joins tip 4 back to tip 0.
    const auto& last = q[24];
    EXPECT_EQ(last[0].color, eng::Color(0, 0, 0, 255));
    eng::Vec2 end = (last[2].position + last[3].position) * 0.5f;
    ExpectNear(end, tip0.x, tip0.y);
}

TEST(RadarMap, DataIsClampedToTheRingsAndFannedFromTheCentre) {
    Chart c(7, 100);
    c.map->AddDatas(Values({255, 0, 300, 127.5f, -20, 51, 255}));
    c.Build();
    const auto& t = c.map->tTriangleList;
    ASSERT_EQ(t.size(), 21u);
    // Triangle i: centre, Q(i+1), Q(i).
    auto q = [&](int j) { return t[3 * ((j + 6) % 7) + 1].position; };
    ExpectNear(q(0), 78.18f, 62.35f);                 // 255 reaches the tip
    ExpectNear(q(1), 0, 0);                           // 0 stays at the centre
    eng::Vec2 tip2 = c.map->GetPosbyIndex(2);
    ExpectNear(q(2), tip2.x, tip2.y);                 // 300 drawn as 255
    eng::Vec2 tip3 = c.map->GetPosbyIndex(3);
    ExpectNear(q(3), tip3.x * 0.5f, tip3.y * 0.5f);   // 127.5 on the middle ring
    ExpectNear(q(4), 0, 0);                           // below 0 drawn as 0
    ExpectNear(t[0].position, 0, 0);
    ExpectNear(t[2].position, 78.18f, 62.35f);        // Q0 closes the first triangle
    // Centre vertex blue at 0.9, the rim opaque blue.
    EXPECT_EQ(t[0].color, eng::Color::FromFloat(0, 0, 1, 0.9f));
    EXPECT_EQ(t[1].color, eng::Color(0, 0, 255, 255));
}

TEST(RadarMap, AllZeroGivesDegenerateTrianglesAndClearLeavesOnlyLines) {
    Chart c(7, 100);
    c.map->AddDatas(Values({0, 0, 0, 0, 0, 0, 0}));
    c.Build();
    ASSERT_EQ(c.map->tTriangleList.size(), 21u);
    for (const auto& v : c.map->tTriangleList) ExpectNear(v.position, 0, 0);
    c.map->Clear();
    const auto& mesh = c.Build();
    EXPECT_TRUE(c.map->tTriangleList.empty());
    EXPECT_EQ(mesh.currentVertCount(), 35 * 4);
}

TEST(RadarMap, NoAxesDrawNoLinesAndEmptySeriesAddNothing) {
    Chart c(0, 100);
    c.map->AddDatas({});
    c.Build();
    EXPECT_TRUE(c.map->tQuadList.empty());
    EXPECT_TRUE(c.map->tTriangleList.empty());
    EXPECT_EQ(c.map->Mesh().currentVertCount(), 0);
    // Data on a chart without axes stays at the centre (no broken numbers).
    c.map->AddDatas(Values({100, 200}));
    c.Build();
    EXPECT_TRUE(c.map->tQuadList.empty());
    ASSERT_EQ(c.map->tTriangleList.size(), 6u);
    for (const auto& v : c.map->tTriangleList) ExpectNear(v.position, 0, 0);
}

TEST(RadarMap, ASeriesLongerThanTheAxesReusesTheFirstDirections) {
    Chart c(5, 100);
    c.map->AddDatas(Values({255, 255, 255, 255, 255, 255, 255}));
    c.Build();
    const auto& t = c.map->tTriangleList;
    ASSERT_EQ(t.size(), 21u);
    // Q5 (the rim of triangle 4) lies on tip 0's direction.
    eng::Vec2 tip0 = c.map->GetPosbyIndex(0);
    ExpectNear(t[3 * 4 + 1].position, tip0.x, tip0.y);
}

TEST(RadarMap, TheMeshIsBuiltOnlyWhenMarked) {
    Chart c(7, 100);
    c.Build();
    int builds = c.map->BuildCount();
    c.Build();
    EXPECT_EQ(c.map->BuildCount(), builds);
    // Clear and AddDatas of one refresh give one build.
    c.map->Clear();
    c.map->AddDatas(Values({1, 2, 3, 4, 5, 6, 7}));
    c.Build();
    EXPECT_EQ(c.map->BuildCount(), builds + 1);
    c.map->Refresh();
    c.Build();
    EXPECT_EQ(c.map->BuildCount(), builds + 2);
    // The work lists are refilled, not grown.
    EXPECT_EQ(c.map->tQuadList.size(), 35u);
}
