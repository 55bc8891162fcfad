#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rect Painter::ToCanvas(const Rect& r) const {
    Vec2 a = ToCanvas(Vec2{r.x, r.y});
    Vec2 b = ToCanvas(Vec2{r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Painter::Visible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.xMax() > c.x && r.x < c.xMax() && r.yMax() > c.y && r.y < c.yMax() && c.w > 0 && c.h > 0;
}

void Painter::PushClip(const Rect& local) {
    Rect r = ToCanvas(local);
    if (!clips_.empty()) r = r.Intersect(clips_.back());
    clips_.push_back(r);
    DoPushClip(ToCanvas(local));
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    DoPopClip();
}

void Painter::DrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    if (verts.empty()) return;
    scratch_.resize(verts.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < verts.size(); ++i) {
        Vec2 p = ToCanvas(verts[i].position);
        scratch_[i] = {p, verts[i].color};
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (!Visible({x0, y0, x1 - x0 + 0.001f, y1 - y0 + 0.001f})) return;
    DoDrawTriangles(scratch_, indices);
}

void Painter::DrawText(const TextLayoutResult& text, Vec2 topLeft) {
    if (text.glyphs.empty()) return;
    // The lines' extent, from the first to the last glyph.
    float top = text.glyphs.front().centerY - text.lineHeight / 2;
    float bottom = text.glyphs.back().centerY + text.lineHeight / 2;
    float left = 1e30f, right = -1e30f;
    for (const LaidGlyph& g : text.glyphs) {
        left = std::min(left, g.x);
        right = std::max(right, g.x + text.fontSize);
    }
    Rect local{topLeft.x + left, topLeft.y - bottom, right - left, bottom - top};
    if (!Visible(ToCanvas(local))) return;
    DoDrawText(text, ToCanvas(topLeft), scale_.x);
}

}  // namespace eng
