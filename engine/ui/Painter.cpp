#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Painter::SetTurned() {
    scaleX_ = std::sqrt(m_.a * m_.a + m_.b * m_.b);
    degrees_ = static_cast<float>(std::atan2(m_.b, m_.a) * 180.0 / M_PI);
}

bool Painter::Visible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.xMax() > c.x && r.x < c.xMax() && r.yMax() > c.y && r.y < c.yMax() && c.w > 0 && c.h > 0;
}

bool Painter::CoversTarget(const Rect& r) const {
    if (targetW_ <= 0 || targetH_ <= 0) return false;
    // The fill in pixels, y down; a renderer may cut its corner and its size
    // down to whole pixels, so both the exact and the cut rectangle must hold
    // the target.
    const float x = r.x * ppu_, w = r.w * ppu_;
    const float y = static_cast<float>(targetH_) - (r.y + r.h) * ppu_, h = r.h * ppu_;
    if (!(x <= 0 && y <= 0 && x + w >= static_cast<float>(targetW_) && y + h >= static_cast<float>(targetH_)))
        return false;
    const long cx = static_cast<long>(x), cy = static_cast<long>(y);
    return cx <= 0 && cy <= 0 && cx + static_cast<long>(w) >= targetW_ && cy + static_cast<long>(h) >= targetH_;
}

void Painter::FillTurnedRect(const Rect& local, Color c) {
    if (local.Empty()) return;  // a turned nothing draws nothing
    outline_.assign({{local.x, local.y}, {local.xMax(), local.y}, {local.xMax(), local.yMax()}, {local.x, local.yMax()}});
    FillOutline(outline_, c);
}

void Painter::FillRoundRect(const Rect& local, float radius, Color c) {
    if (keepsRects_) {
        Rect r = ToCanvas(local);
        if (Visible(r)) DoFillRoundRect(r, radius * scaleX_, c);
        return;
    }
    if (local.Empty()) return;
    RoundedOutline(local, radius, outline_);
    FillOutline(outline_, c);
}

void Painter::StrokeRoundRect(const Rect& local, float radius, float width, Color c) {
    if (keepsRects_) {
        Rect r = ToCanvas(local);
        if (Visible(r)) DoStrokeRoundRect(r, radius * scaleX_, width * scaleX_, c);
        return;
    }
    if (local.Empty()) return;
    // A ring between the outline and the outline moved in by the width.
    float w = std::min(width, std::min(local.w, local.h) / 2);
    if (w <= 0) return;
    RoundedOutline(local, radius, outline_);
    RoundedOutline({local.x + w, local.y + w, local.w - 2 * w, local.h - 2 * w}, std::max(0.0f, radius - w), inner_);
    if (outline_.size() != inner_.size() || outline_.empty()) return;
    if (!Visible(m_.Bounds(local))) return;
    size_t n = outline_.size();
    scratch_.resize(2 * n);
    scratchIdx_.clear();
    for (size_t i = 0; i < n; ++i) {
        scratch_[2 * i] = {m_.Apply(outline_[i]), c};
        scratch_[2 * i + 1] = {m_.Apply(inner_[i]), c};
        int o0 = static_cast<int>(2 * i), i0 = o0 + 1;
        int o1 = static_cast<int>(2 * ((i + 1) % n)), i1 = o1 + 1;
        scratchIdx_.insert(scratchIdx_.end(), {o0, o1, i0, i0, o1, i1});
    }
    DoDrawTriangles(scratch_, scratchIdx_);
}

bool Painter::DrawSprite(const std::string& path, const Rect& local, Color tint) {
    if (m_.Unrotated()) {
        Rect r = ToCanvas(local);
        if (!Visible(r)) return true;
        return DoDrawSprite(path, r, tint, 0);
    }
    if (local.Empty() || !Visible(m_.Bounds(local))) return true;
    // The unturned box of the picture around its turned centre.
    Vec2 centre = m_.Apply(local.center());
    float sy = std::sqrt(m_.c * m_.c + m_.d * m_.d);
    float w = local.w * scaleX_, h = local.h * sy;
    return DoDrawSprite(path, {centre.x - w / 2, centre.y - h / 2, w, h}, tint, degrees_);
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
        Vec2 p = m_.Apply(verts[i].position);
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
    DoDrawText(text, ToCanvas(topLeft), scaleX_, degrees_);
}

void Painter::FillOutline(const std::vector<Vec2>& local, Color c) {
    if (local.size() < 3) return;
    scratch_.resize(local.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < local.size(); ++i) {
        Vec2 p = m_.Apply(local[i]);
        scratch_[i] = {p, c};
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (!Visible({x0, y0, x1 - x0, y1 - y0})) return;
    DoFillConvex(scratch_);
}

void Painter::DoFillConvex(const std::vector<UIVertex>& verts) {
    scratchIdx_.clear();
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) scratchIdx_.insert(scratchIdx_.end(), {0, i, i + 1});
    DoDrawTriangles(verts, scratchIdx_);
}

void Painter::RoundedOutline(const Rect& r, float radius, std::vector<Vec2>& out) const {
    out.clear();
    float rad = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    // Corners counter-clockwise from the lower right, six steps each (a
    // square corner repeats its point, so inner and outer rings pair up).
    const Vec2 centres[4] = {{r.xMax() - rad, r.y + rad}, {r.xMax() - rad, r.yMax() - rad},
                             {r.x + rad, r.yMax() - rad}, {r.x + rad, r.y + rad}};
    const float start[4] = {-90, 0, 90, 180};
    const int steps = 6;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= steps; ++i) {
            float a = (start[k] + 90.0f * i / steps) * static_cast<float>(M_PI) / 180.0f;
            out.push_back({centres[k].x + rad * std::cos(a), centres[k].y + rad * std::sin(a)});
        }
}

}  // namespace eng
