#pragma once
// A fingerprint of what a frame would show: the canvas is walked as for
// drawing, and every shape, picture, text and clip is folded into one
// 64-bit number instead of being drawn. Two frames with the same fingerprint
// look the same, so the window loop draws only when it changes.
//
//   eng::FrameSignature sig;
//   uint64_t now = sig.Of(canvas);
//   if (now != shown) { renderer.RenderFrame(canvas, bg); shown = now; }
#include <cstdint>

#include "engine/ui/Painter.h"

namespace eng {

class Canvas;

class FrameSignature : public Painter {
public:
    // The fingerprint of the canvas as it would be drawn now (its screen
    // size and fitting included).
    uint64_t Of(Canvas& canvas);
    // Pictures are named by path: asking for one never reads a file.
    bool LoadsSprites() const override { return true; }

protected:
    void DoFillRect(const Rect& r, Color c) override;
    void DoFillRoundRect(const Rect& r, float radius, Color c) override;
    void DoStrokeRoundRect(const Rect& r, float radius, float width, Color c) override;
    bool DoDrawSprite(const std::string& path, const Rect& r, Color tint, float degrees) override;
    void DoDrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices) override;
    void DoDrawText(const TextLayoutResult& text, Vec2 topLeft, float scale, float degrees) override;
    void DoPushClip(const Rect& r) override;
    void DoPopClip() override;

private:
    void Mix(uint64_t v);
    void Mix(float v);
    void Mix(const Rect& r);
    void Mix(Color c);
    uint64_t h_ = 0;
};

}  // namespace eng
