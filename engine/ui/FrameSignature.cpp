/*
 * Hashes a frame instead of drawing it. Of resets the running hash, mixes in the screen size and
 * scale, then lets the canvas render into this painter, where each drawing hook folds a shape tag
 * and its arguments into h_. All hooks share that one number, so the order of the calls counts as
 * much as their values.
 */
#include "engine/ui/FrameSignature.h"

#include <cstring>

#include "engine/ui/Canvas.h"

namespace eng {

namespace {
constexpr uint64_t kOffset = 1469598103934665603ull;
constexpr uint64_t kPrime = 1099511628211ull;
// Tags keep a shape from reading like another with the same numbers.
enum Tag : uint64_t { TagRect = 1, TagRound, TagStroke, TagSprite, TagTriangles, TagText, TagClip, TagUnclip };
}  // namespace

// Always takes eight bytes, lowest first, by shifting, so the result does not depend on the
// machine's byte order.
void FrameSignature::Mix(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        h_ ^= (v >> (i * 8)) & 0xff;
        h_ *= kPrime;
    }
}

// Hashes the bit pattern, not the value, so 0.0 and -0.0 count as different. The copy reads the
// bits without breaking the aliasing rules.
void FrameSignature::Mix(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Mix(static_cast<uint64_t>(bits));
}

void FrameSignature::Mix(const Rect& r) {
    Mix(r.x);
    Mix(r.y);
    Mix(r.w);
    Mix(r.h);
}

// One mix for all four channels, r lowest: r 1, g 2, b 0, a 255 gives 0xff000201.
void FrameSignature::Mix(Color c) {
    Mix(static_cast<uint64_t>(c.r) | static_cast<uint64_t>(c.g) << 8 | static_cast<uint64_t>(c.b) << 16 |
        static_cast<uint64_t>(c.a) << 24);
}

uint64_t FrameSignature::Of(Canvas& canvas) {
    // Starting over here keeps earlier calls out of the result, so one object can serve frame
    // after frame.
    h_ = kOffset;
    Mix(static_cast<uint64_t>(canvas.ScreenWidth()));
    Mix(static_cast<uint64_t>(canvas.ScreenHeight()));
    Mix(canvas.ScaleFactor());
    // The window's own pixels, as the window's renderer draws them.
    SetTarget(canvas.ScaleFactor(), canvas.ScreenWidth(), canvas.ScreenHeight());
    // Needs the target set above, because which nodes are left out as hidden depends on the
    // painter's target.
    canvas.Render(*this);
    return h_;
}

void FrameSignature::DoFillRect(const Rect& r, Color c) {
    Mix(uint64_t{TagRect});
    Mix(r);
    Mix(c);
}

void FrameSignature::DoFillRoundRect(const Rect& r, float radius, Color c) {
    Mix(uint64_t{TagRound});
    Mix(r);
    Mix(radius);
    Mix(c);
}

void FrameSignature::DoStrokeRoundRect(const Rect& r, float radius, float width, Color c) {
    Mix(uint64_t{TagStroke});
    Mix(r);
    Mix(radius);
    Mix(width);
    Mix(c);
}

bool FrameSignature::DoDrawSprite(const std::string& path, const Rect& r, Color tint, float degrees) {
    Mix(uint64_t{TagSprite});
    for (unsigned char ch : path) Mix(static_cast<uint64_t>(ch));
    Mix(r);
    Mix(tint);
    Mix(degrees);
    // Reports the picture as drawn, so Image::Draw stops there and adds no placeholder shapes to
    // the hash.
    return true;
}

void FrameSignature::DoDrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    Mix(uint64_t{TagTriangles});
    for (const UIVertex& v : verts) {
        Mix(v.position.x);
        Mix(v.position.y);
        Mix(v.color);
    }
    // Through uint32_t first, so a negative index would not spread its sign over the upper 32
    // bits.
    for (int i : indices) Mix(static_cast<uint64_t>(static_cast<uint32_t>(i)));
}

// Works on the laid-out glyphs rather than a source string, so a new wrapping or alignment that
// moves a glyph changes the hash too.
void FrameSignature::DoDrawText(const TextLayoutResult& text, Vec2 topLeft, float scale, float degrees) {
    Mix(uint64_t{TagText});
    Mix(topLeft.x);
    Mix(topLeft.y);
    Mix(scale);
    Mix(degrees);
    Mix(text.fontSize);
    Mix(text.lineHeight);
    Mix(static_cast<uint64_t>(text.bold));
    for (const LaidGlyph& g : text.glyphs) {
        Mix(static_cast<uint64_t>(g.cp));
        Mix(g.x);
        Mix(g.centerY);
        Mix(g.color);
    }
}

void FrameSignature::DoPushClip(const Rect& r) {
    Mix(uint64_t{TagClip});
    Mix(r);
}

void FrameSignature::DoPopClip() { Mix(uint64_t{TagUnclip}); }

}  // namespace eng
