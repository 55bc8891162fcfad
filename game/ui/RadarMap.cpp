/*
 * Builds the mesh of a radar chart from attrPoint axes and the series held in datas. AddDatas and
 * Clear change the series and mark the graphic dirty; the geometry is made later, when
 * OnPopulateMesh runs. There DrawBgLine fills tQuadList and DrawDataLine fills tTriangleList, and
 * both lists then go to the vertex helper. Both drawing steps place their points through
 * GetPosbyIndex, so lines and polygons share the same axes.
 */
#include "ui/RadarMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Xml.h"
#include "engine/ui/Layout.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;

eng::UIVertex Vert(eng::Vec2 p, eng::Color c) {
    eng::UIVertex v;
    v.position = p;
    v.color = c;
    return v;
}

// An absent or unparsable attribute yields fallback. Parsed channels run 0..255 and are scaled to
// 0..1, so 51 becomes 0.2.
RadarColor ReadColor(const eng::XmlNode& e, const char* name, RadarColor fallback) {
    eng::XmlAttr a = e.attribute(name);
    if (!a) return fallback;
    eng::Color c;
    if (!eng::Color::Parse(a.as_string(), c)) return fallback;
    return RadarColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}
}  // namespace

void RadarMap::AddDatas(const std::vector<eng::Vec2>& data) {
    datas.push_back(data);
    SetVerticesDirty();
}

void RadarMap::Clear() {
    datas.clear();
    SetVerticesDirty();
}

// Fields written directly, such as radius or attrPoint, mark nothing dirty, so call this after
// changing them.
void RadarMap::Refresh() { SetAllDirty(); }

// With 5 axes and radius 100, index 0 lies 72 degrees clockwise from the top, at about (95.1,
// 30.9); index 4 completes the turn, so the last axis points straight up to (0, 100).
eng::Vec2 RadarMap::GetPosbyIndex(int index) const {
    if (attrPoint == 0) return {0, 0};  // no axes: everything stays at the centre
    // The upward unit vector turned clockwise by 360 * (index + 1) / n degrees.
    float deg = (-360.0f / static_cast<float>(attrPoint)) * static_cast<float>(index + 1);
    float rad = deg * kPi / 180.0f;
    // Clockwise turn of (0, 1) by -deg: (sin(-rad), cos(rad)).
    float r = static_cast<float>(radius);
    return {-std::sin(rad) * r, std::cos(rad) * r};
}

// Steps width to both sides of the line along its unit normal. From (0, 0) to (0, 10) with width 2
// the corners are (2, 0), (-2, 0), (-2, 10), (2, 10). Equal ends skip the division by zero and
// collapse the strip to a point.
std::array<eng::Vec2, 4> RadarMap::GetRect(eng::Vec2 start, eng::Vec2 end, float width) {
    eng::Vec2 u{end.y - start.y, -(end.x - start.x)};
    float len = std::sqrt(u.x * u.x + u.y * u.y);
    if (len > 0) u = u * (1.0f / len);
    eng::Vec2 hu = u * width;
    return {start + hu, start - hu, end - hu, end + hu};
}

// Following GetRect's corner order, c0 and c1 colour the end at a, c2 and c3 the end at b; the
// axes use this to fade towards the centre.
void RadarMap::AddQuad(eng::Vec2 a, eng::Vec2 b, float width, eng::Color c0, eng::Color c1, eng::Color c2,
                       eng::Color c3) {
    auto corners = GetRect(a, b, width);
    tQuadList.push_back({Vert(corners[0], c0), Vert(corners[1], c1), Vert(corners[2], c2), Vert(corners[3], c3)});
}

void RadarMap::DrawBgLine() {
    const int n = attrPoint;
    if (n <= 0) return;
    const eng::Color full = bglineColor.ToColor();
    const eng::Color centre = bglineColor.WithAlpha(0.4f).ToColor();
    for (int k = 0; k < n; ++k) AddQuad({0, 0}, GetPosbyIndex(k), bglineWidth, centre, centre, full, full);
    const float scales[3] = {0.25f, 0.5f, 0.75f};
    const float alphas[3] = {0.3f, 0.5f, 0.75f};
    for (int ring = 0; ring < 3; ++ring) {
        const float s = scales[ring];
        const eng::Color c = bglineColor.WithAlpha(alphas[ring]).ToColor();
        // The modulo joins the last axis to the first and so closes the ring.
        for (int k = 0; k < n; ++k)
            AddQuad(GetPosbyIndex(k) * s, GetPosbyIndex((k + 1) % n) * s, 0.5f * bglineWidth, c, c, c, c);
    }
    for (int k = 0; k < n; ++k) AddQuad(GetPosbyIndex(k), GetPosbyIndex((k + 1) % n), bglineWidth, full, full, full, full);
}

void RadarMap::DrawDataLine() {
    const eng::Color full = datelineColor.ToColor();
    const eng::Color centre = datelineColor.WithAlpha(0.9f).ToColor();
    std::vector<eng::Vec2> q;
    for (const auto& series : datas) {
        const int m = static_cast<int>(series.size());
        if (m < 1) continue;
        q.clear();
        for (int j = 0; j < m; ++j) {
            // Clamping keeps the polygon within the axis tips: 127.5 lands halfway along its axis,
            // 300 on the tip.
            float x = std::clamp(series[j].x, 0.0f, 255.0f);
            q.push_back(GetPosbyIndex(j) * (x / 255.0f));
        }
        // A fan around the centre with one triangle per pair of neighbouring points, wrapping from
        // the last to the first. The count comes from the series, not from attrPoint.
        for (int i = 0; i < m; ++i) {
            tTriangleList.push_back(Vert({0, 0}, centre));
            tTriangleList.push_back(Vert(q[(i + 1) % m], full));
            tTriangleList.push_back(Vert(q[i], full));
        }
    }
}

void RadarMap::OnPopulateMesh(eng::VertexHelper& vh) {
    vh.Clear();
    // The lists keep the previous build's vertices, so without clearing them a rebuild would add
    // the old shapes again.
    tTriangleList.clear();
    tQuadList.clear();
    DrawBgLine();
    DrawDataLine();
    // The fills enter the mesh before the lines, so axes and rings are drawn over the polygons.
    vh.AddUIVertexTriangleStream(tTriangleList);
    for (const auto& quad : tQuadList) vh.AddUIVertexQuad(quad.data());
}

void RadarMap::RegisterLayoutType() {
    eng::RegisterComponentType("RadarMap", [](eng::Node* node, const eng::XmlNode& e) {
        RadarMap* m = node->AddComponent<RadarMap>();
        m->attrPoint = e.attribute("attrPoint").as_int(m->attrPoint);
        m->radius = e.attribute("radius").as_int(m->radius);
        m->bglineWidth = e.attribute("bglineWidth").as_float(m->bglineWidth);
        m->bglineColor = ReadColor(e, "bglineColor", m->bglineColor);
        m->datelineColor = ReadColor(e, "datelineColor", m->datelineColor);
        // Unlike the attributes above, a missing raycastTarget sets false instead of keeping the
        // component's own value.
        m->raycastTarget = e.attribute("raycastTarget").as_bool(false);
    });
}
