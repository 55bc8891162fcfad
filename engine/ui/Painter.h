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

    // Drawing outside the current clip rectangle is skipped before it
    // reaches the renderer.
    void FillRect(const Rect& local, Color c) {
        Rect r = ToCanvas(local);
        if (Visible(r)) DoFillRect(r, c);
    }
    void FillRoundRect(const Rect& local, float radius, Color c) {
        Rect r = ToCanvas(local);
        if (Visible(r)) DoFillRoundRect(r, radius * scale_.x, c);
    }
    void StrokeRoundRect(const Rect& local, float radius, float width, Color c) {
        Rect r = ToCanvas(local);
        if (Visible(r)) DoStrokeRoundRect(r, radius * scale_.x, width * scale_.x, c);
    }
    // False when the sprite cannot be drawn (missing file): the caller draws
    // its placeholder.
    bool DrawSprite(const std::string& path, const Rect& local, Color tint) {
        Rect r = ToCanvas(local);
        if (!Visible(r)) return true;
        return DoDrawSprite(path, r, tint);
    }
    // Triangles in node units.
    void DrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // A laid-out text whose box's top-left corner is at `topLeft` (node units).
    void DrawText(const TextLayoutResult& text, Vec2 topLeft);
    void PushClip(const Rect& local);
    void PopClip();
    // Whether a canvas rectangle touches the current clip rectangle.
    bool Visible(const Rect& canvasRect) const;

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
    std::vector<Rect> clips_;
};

}  // namespace eng
