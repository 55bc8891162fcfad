#pragma once
// What the scene asks of a renderer. Components draw in their node's own
// coordinates (y up, origin at the pivot); the painter maps them to the canvas
// with the node's transform, and the renderer maps the canvas to pixels.
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Types.h"

namespace eng {

struct UIVertex {
    Vec2 position;
    Color color;
};

class Painter {
public:
    virtual ~Painter() = default;

    // Node units -> canvas units: canvas = local * scale + offset.
    void SetTransform(Vec2 scale, Vec2 offset) { scale_ = scale; offset_ = offset; }
    Vec2 ToCanvas(Vec2 local) const { return {local.x * scale_.x + offset_.x, local.y * scale_.y + offset_.y}; }
    Rect ToCanvas(const Rect& r) const;
    Vec2 Scale() const { return scale_; }

    void FillRect(const Rect& local, Color c) { DoFillRect(ToCanvas(local), c); }
    void FillRoundRect(const Rect& local, float radius, Color c) {
        DoFillRoundRect(ToCanvas(local), radius * scale_.x, c);
    }
    void StrokeRoundRect(const Rect& local, float radius, float width, Color c) {
        DoStrokeRoundRect(ToCanvas(local), radius * scale_.x, width * scale_.x, c);
    }
    // False when the sprite cannot be drawn (missing file): the caller draws
    // its placeholder.
    bool DrawSprite(const std::string& path, const Rect& local, Color tint) {
        return DoDrawSprite(path, ToCanvas(local), tint);
    }
    // Triangles in node units.
    void DrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // A laid-out text whose box's top-left corner is at `topLeft` (node units).
    void DrawText(const TextLayoutResult& text, Vec2 topLeft) {
        DoDrawText(text, ToCanvas(topLeft), scale_.x);
    }
    void PushClip(const Rect& local) { DoPushClip(ToCanvas(local)); }
    void PopClip() { DoPopClip(); }

    // Counters (tests and the benchmark).
    int drawCalls = 0;
    // Whether sprites can exist at all for this painter (false: no files read).
    virtual bool LoadsSprites() const { return false; }

protected:
    // Canvas space (units of the reference canvas, y up).
    virtual void DoFillRect(const Rect& r, Color c) { ++drawCalls; }
    virtual void DoFillRoundRect(const Rect& r, float radius, Color c) { DoFillRect(r, c); }
    virtual void DoStrokeRoundRect(const Rect& r, float radius, float width, Color c) { ++drawCalls; }
    virtual bool DoDrawSprite(const std::string& path, const Rect& r, Color tint) { ++drawCalls; return false; }
    virtual void DoDrawTriangles(const std::vector<UIVertex>& canvasVerts, const std::vector<int>& indices) { ++drawCalls; }
    virtual void DoDrawText(const TextLayoutResult& text, Vec2 topLeft, float scale) { ++drawCalls; }
    virtual void DoPushClip(const Rect& r) {}
    virtual void DoPopClip() {}

private:
    Vec2 scale_{1, 1};
    Vec2 offset_{0, 0};
    std::vector<UIVertex> scratch_;
};

}  // namespace eng
