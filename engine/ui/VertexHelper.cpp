/*
 * Appends quads and triangle streams to a mesh, offsetting their indices by the vertex count
 * before the append; one or two vertices left over at a stream's end are stored without a
 * triangle.
 */
#include "engine/ui/VertexHelper.h"

#include <vector>

namespace eng {

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) verts_.push_back(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& v) {
    int start = currentVertCount();
    verts_.insert(verts_.end(), v.begin(), v.end());
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        AddTriangle(start + static_cast<int>(i), start + static_cast<int>(i) + 1, start + static_cast<int>(i) + 2);
}

}  // namespace eng
