#pragma once
// The triangles a MeshGraphic builds.
#include <vector>

#include "engine/ui/Painter.h"
#include "engine/ui/Types.h"

namespace eng {

class VertexHelper {
public:
    void Clear() { verts_.clear(); indices_.clear(); }
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    void AddVert(Vec2 position, Color color) { verts_.push_back({position, color}); }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddTriangle(int i0, int i1, int i2) { indices_.insert(indices_.end(), {i0, i1, i2}); }
    // Four corners in order; two triangles (0,1,2) and (2,3,0).
    void AddUIVertexQuad(const UIVertex quad[4]);
    // Every three vertices one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    const std::vector<UIVertex>& Vertices() const { return verts_; }
    const std::vector<int>& Indices() const { return indices_; }
private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace eng
