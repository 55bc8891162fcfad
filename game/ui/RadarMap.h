#pragma once
// The radar chart of a person's attributes: axes and rings in the line colour,
// and every data series as a filled polygon reaching along each axis as far as
// the value's share of 255. Builds its own mesh of coloured triangles.
#include <array>
#include <vector>

#include "engine/ui/MeshGraphic.h"
#include "engine/ui/VertexHelper.h"

// A colour with float channels 0..1, as the chart's settings are written.
struct RadarColor {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr RadarColor() = default;
    constexpr RadarColor(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    RadarColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    eng::Color ToColor() const { return eng::Color::FromFloat(r, g, b, a); }
};

class RadarMap : public eng::MeshGraphic {
    ENG_CLONEABLE(RadarMap)
public:
    RadarMap() = default;
    RadarMap(const RadarMap&) = default;

    // Half-thickness of the axes and of the outer ring; the inner rings use half of it.
    float bglineWidth = 2;
    // The data series; of each point only x is read.
    std::vector<std::vector<eng::Vec2>> datas;
    RadarColor bglineColor{0, 0, 0, 1};
    RadarColor datelineColor{0, 0, 1, 1};
    // Number of axes.
    int attrPoint = 5;
    // Distance of the axis tips from the centre.
    int radius = 100;
    // Work lists of the last mesh build (emptied and refilled each time).
    std::vector<eng::UIVertex> tTriangleList;
    std::vector<std::array<eng::UIVertex, 4>> tQuadList;

    void AddDatas(const std::vector<eng::Vec2>& data);
    void Clear();
    void Refresh();

    void OnPopulateMesh(eng::VertexHelper& vh) override;

    // Tip of axis index (index >= attrPoint repeats the directions from tip 0).
    eng::Vec2 GetPosbyIndex(int index) const;
    // The four corners of a strip from start to end, 2 * width thick.
    static std::array<eng::Vec2, 4> GetRect(eng::Vec2 start, eng::Vec2 end, float width);

    // Lets layouts declare <Node component="RadarMap" attrPoint="7" .../>.
    // Attributes: attrPoint, radius, bglineWidth, bglineColor, datelineColor
    // (colours as "#rrggbb[aa]" or names).
    static void RegisterLayoutType();

private:
    void DrawBgLine();
    void DrawDataLine();
    void AddQuad(eng::Vec2 a, eng::Vec2 b, float width, eng::Color c0, eng::Color c1, eng::Color c2, eng::Color c3);
};
