#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rect Painter::ToCanvas(const Rect& r) const {
    Vec2 a = ToCanvas(Vec2{r.x, r.y});
    Vec2 b = ToCanvas(Vec2{r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void Painter::DrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    scratch_.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) scratch_[i] = {ToCanvas(verts[i].position), verts[i].color};
    DoDrawTriangles(scratch_, indices);
}

}  // namespace eng
