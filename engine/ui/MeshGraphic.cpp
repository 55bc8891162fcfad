/*
 * Keeps a triangle mesh between draws and rebuilds it only when marked dirty.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/ui/Painter.h"

namespace eng {

MeshGraphic::MeshGraphic() { raycastTarget = false; }

// The mesh is left out, so a copy builds its own on first draw; pointers captured by populate
// still refer to the original's objects.
MeshGraphic::MeshGraphic(const MeshGraphic& o) : Graphic(o), populate(o.populate), dirty_(true) {}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (populate) populate(vh);
}

void MeshGraphic::RebuildIfDirty() {
    if (!dirty_) return;
    // Cleared before building, so a mark set during OnPopulateMesh survives to the next draw.
    dirty_ = false;
    ++builds_;
    OnPopulateMesh(mesh_);
}

void MeshGraphic::Draw(Painter& p) {
    RebuildIfDirty();
    if (!mesh_.Indices().empty()) p.DrawTriangles(mesh_.Vertices(), mesh_.Indices());
}

}  // namespace eng
