#pragma once
// What the scene asks of a renderer. Components draw in their node's own
// coordinates (y up, origin at the pivot); the painter maps them to the canvas
// with the node's transform (scale, turn and placement, one affine map), and
// the renderer maps the canvas to pixels.
//
// Every renderer shares this one path: a turned rectangle, rounded or not,
// reaches the renderer as triangles, a turned picture or text as its unturned
// box with the angle, so a renderer only needs to draw a texture turned about
// its centre. An unturned node takes the plain rectangle calls as before.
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

    // Node units -> canvas units.
    void SetTransform(const Affine& m) {
        m_ = m;
        keepsRects_ = m.KeepsRects();
        if (m.Unrotated()) {
            scaleX_ = m.a;
            degrees_ = 0;
        } else {
            SetTurned();
        }
    }
    void SetTransform(Vec2 scale, Vec2 offset) { SetTransform(Affine{scale.x, 0, 0, scale.y, offset.x, offset.y}); }
    const Affine& Transform() const { return m_; }
    Vec2 ToCanvas(Vec2 local) const { return m_.Apply(local); }
    // The bounding box of a rectangle on the canvas.
    Rect ToCanvas(const Rect& r) const { return MapRect(m_, r); }
    static Rect MapRect(const Affine& m, const Rect& r) {
        if (!m.Unrotated()) return m.Bounds(r);
        Vec2 a = m.Apply(Vec2{r.x, r.y});
        Vec2 b = m.Apply(Vec2{r.x + r.w, r.y + r.h});
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x - a.x : a.x - b.x,
                a.y < b.y ? b.y - a.y : a.y - b.y};
    }
    // Node units per canvas unit along the node's x axis (text and corner sizes).
    float ScaleX() const { return scaleX_; }

    // Drawing outside the current clip rectangle is skipped before it
    // reaches the renderer.
    void FillRect(const Rect& local, Color c) {
        if (!keepsRects_) return FillTurnedRect(local, c);
        Rect r = ToCanvas(local);
        if (Visible(r)) DoFillRect(r, c);
    }
    void FillRoundRect(const Rect& local, float radius, Color c);
    void StrokeRoundRect(const Rect& local, float radius, float width, Color c);
    // False when the sprite cannot be drawn (missing file): the caller draws
    // its placeholder.
    bool DrawSprite(const std::string& path, const Rect& local, Color tint);
    // Triangles in node units.
    void DrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // A laid-out text whose box's top-left corner is at `topLeft` (node units).
    void DrawText(const TextLayoutResult& text, Vec2 topLeft);
    // Clips to the bounding box of the rectangle on the canvas.
    void PushClip(const Rect& local);
    void PopClip();
    // Whether a canvas rectangle touches the current clip rectangle.
    bool Visible(const Rect& canvasRect) const;

    // The target the canvas is drawn into: pixels per canvas unit and its
    // size in pixels (canvas y = 0 is the bottom row). Unset (the default), no
    // rectangle covers the target.
    void SetTarget(float pixelsPerUnit, int widthPx, int heightPx) {
        ppu_ = pixelsPerUnit;
        targetW_ = widthPx;
        targetH_ = heightPx;
    }
    // Whether a plain fill of this canvas rectangle paints every pixel of the
    // target (as the renderers cut a fill down to whole pixels).
    bool CoversTarget(const Rect& canvasRect) const;
    // Whether the canvas may leave out what an opaque full-window node hides.
    bool skipHidden = true;

    // Counters (tests and the benchmark).
    int drawCalls = 0;
    // Whether sprites can exist at all for this painter (false: no files read).
    virtual bool LoadsSprites() const { return false; }

protected:
    float ppu_ = 1;
    int targetW_ = 0, targetH_ = 0;
    // Canvas space (units of the reference canvas, y up). `degrees` turns a
    // picture or text counter-clockwise about the centre of `r` (sprites) or
    // about `topLeft` (texts).
    virtual void DoFillRect(const Rect& r, Color c) { ++drawCalls; }
    virtual void DoFillRoundRect(const Rect& r, float radius, Color c) { DoFillRect(r, c); }
    virtual void DoStrokeRoundRect(const Rect& r, float radius, float width, Color c) { ++drawCalls; }
    virtual bool DoDrawSprite(const std::string& path, const Rect& r, Color tint, float degrees) { ++drawCalls; return false; }
    virtual void DoDrawTriangles(const std::vector<UIVertex>& canvasVerts, const std::vector<int>& indices) { ++drawCalls; }
    // A convex outline of one colour (a turned rectangle, rounded or not),
    // counter-clockwise; by default a fan of triangles.
    virtual void DoFillConvex(const std::vector<UIVertex>& canvasVerts);
    virtual void DoDrawText(const TextLayoutResult& text, Vec2 topLeft, float scale, float degrees) { ++drawCalls; }
    virtual void DoPushClip(const Rect& r) {}
    virtual void DoPopClip() {}

private:
    void SetTurned();
    void FillTurnedRect(const Rect& local, Color c);
    // A turned shape: the outline in node units, filled as a fan.
    void FillOutline(const std::vector<Vec2>& local, Color c);
    void RoundedOutline(const Rect& r, float radius, std::vector<Vec2>& out) const;
    Affine m_;
    bool keepsRects_ = true;
    float scaleX_ = 1;
    float degrees_ = 0;
    std::vector<UIVertex> scratch_;
    std::vector<int> scratchIdx_;
    std::vector<Vec2> outline_, inner_;
    std::vector<Rect> clips_;
};

}  // namespace eng
