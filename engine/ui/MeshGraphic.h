#pragma once
#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

// A graphic that builds its own triangles. Derive and override
// OnPopulateMesh, or set `populate`. The mesh is rebuilt before drawing only
// when marked with SetVerticesDirty / SetAllDirty.
class MeshGraphic : public Graphic {
    ENG_CLONEABLE(MeshGraphic)
public:
    MeshGraphic();
    MeshGraphic(const MeshGraphic& o);
    void SetVerticesDirty() { dirty_ = true; }
    void SetAllDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    // Positions are in the node's own coordinates: y up, origin at the pivot.
    virtual void OnPopulateMesh(VertexHelper& vh);
    std::function<void(VertexHelper&)> populate;
    // Builds now when marked (drawing does this itself).
    void RebuildIfDirty();
    int BuildCount() const { return builds_; }
    const VertexHelper& Mesh() const { return mesh_; }
    void Draw(Painter& p) override;
protected:
    VertexHelper mesh_;
private:
    bool dirty_ = true;
    int builds_ = 0;
};

}  // namespace eng
