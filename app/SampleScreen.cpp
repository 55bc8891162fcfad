/*
 * Loads the sample layout and fills it with made-up content: cloned list rows, a chart drawn as a
 * mesh, and click handlers. The chart is not drawn while the screen is built; a callback is left
 * on the mesh graphic, and it feeds fixed values to PopulateChart. The handlers keep plain node
 * and text pointers, so they rely on the screen's nodes still being there when they run.
 */
#include "app/SampleScreen.h"

#include <cmath>
#include <memory>

#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

namespace {

// A seven-axis chart: filled data polygon, then axes and rings over it.
void PopulateChart(VertexHelper& vh, float radius, const float* values, int n) {
    vh.Clear();
    // The point on axis k at share s of the radius. The k + 1 puts the last axis at -360 degrees,
    // straight up, and the others follow clockwise from it: with n = 7 and radius 150, axis 0 ends
    // near (117, 94) and axis 6 at (0, 150).
    auto tip = [&](int k, float s) {
        float a = -360.0f / n * (k + 1) * static_cast<float>(M_PI) / 180.0f;
        return Vec2{-radius * s * std::sin(a), radius * s * std::cos(a)};
    };
    Color data{0, 0, 255, 255};
    Color dataCentre{0, 0, 255, 230};
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        int base = vh.currentVertCount();
        vh.AddVert({0, 0}, dataCentre);
        vh.AddVert(tip(j, std::clamp(values[j], 0.0f, 255.0f) / 255.0f), data);
        vh.AddVert(tip(i, std::clamp(values[i], 0.0f, 255.0f) / 255.0f), data);
        vh.AddTriangle(base, base + 1, base + 2);
    }
    // A line as a quad: u is the perpendicular scaled to h, added on both sides, so the line is 2h
    // wide. Equal end points are left out, as the division by len needs a length above zero.
    auto strip = [&](Vec2 a, Vec2 b, float h, Color ca, Color cb) {
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) return;
        Vec2 u{dy / len * h, -dx / len * h};
        UIVertex q[4] = {{a + u, ca}, {a - u, ca}, {b - u, cb}, {b + u, cb}};
        vh.AddUIVertexQuad(q);
    };
    Color line{0, 0, 0, 255};
    for (int k = 0; k < n; ++k) strip({0, 0}, tip(k, 1), 2, line.WithAlpha(102), line);
    const float rings[3] = {0.25f, 0.5f, 0.75f};
    const uint8_t alpha[3] = {77, 128, 191};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < n; ++k)
            strip(tip(k, rings[r]), tip((k + 1) % n, rings[r]), 1, line.WithAlpha(alpha[r]), line.WithAlpha(alpha[r]));
    for (int k = 0; k < n; ++k) strip(tip(k, 1), tip((k + 1) % n, 1), 2, line, line);
}

}  // namespace

Node* BuildSampleScreen(Node* parent, int rows) {
    Node* s = LoadLayout("sample", parent);
    static const char* names[] = {"张伟", "王芳", "李娜", "刘洋", "陈静", "杨帆", "赵敏", "黄磊", "周杰", "吴琳"};
    Node* list = s->Find("list");
    auto* scroll = list->Get<ScrollRect>();
    Node* tmpl = scroll->content->Find("row");
    const float pitch = tmpl->sizeDelta.y + 20;
    for (int i = 0; i < rows; ++i) {
        Node* row = tmpl->Clone(scroll->content);
        row->SetName("row" + std::to_string(i));
        row->SetActive(true);
        row->anchoredPosition = {0, -15 - pitch * i};
        row->Find("name")->Get<Text>()->SetText(Format("{0}  <color=#E8734A>{1}岁</color>", names[i % 10], 3 + i * 4));
        row->Find("go")->Get<Button>()->onClick = [row] {
            row->Find("name")->Get<Text>()->SetText("<color=green>已查看</color>");
        };
    }
    // 15 above the first row, then one pitch per row; a pitch of 160 gives 3215 for 20 rows. Few
    // or no rows still fill the list's height.
    scroll->content->SetSizeWithCurrentAnchors(Axis::Vertical, std::max(pitch * rows + 15, list->Height()));

    auto* mesh = s->Find("radar")->Get<MeshGraphic>();
    // Static because the callback below captures nothing and reads the values after this function
    // has returned.
    static const float values[7] = {200, 150, 230, 90, 180, 60, 255};
    mesh->populate = [](VertexHelper& vh) { PopulateChart(vh, 150, values, 7); };
    mesh->SetVerticesDirty();

    // The count must outlive this call, and copies of the handler share it. Cancel resets just the
    // title: after two clicks on ok and a cancel, the next ok shows 3.
    auto clicks = std::make_shared<int>(0);
    Text* title = s->Find("title")->Get<Text>();
    s->Find("panel/ok")->Get<Button>()->onClick = [title, clicks] {
        title->SetText(Format("确定 × {0}", ++*clicks));
    };
    s->Find("panel/cancel")->Get<Button>()->onClick = [title] { title->SetText("人生模拟 · 样例界面"); };
    return s;
}

}  // namespace eng
