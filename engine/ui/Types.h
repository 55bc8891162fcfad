#pragma once
// Small value types of the scene: points, rectangles and colours.
// Scene coordinates follow the game's convention: y points up.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
};

// An axis-aligned rectangle: x, y is the lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// A 2-D affine map: Apply(p) = (a x + c y + tx, b x + d y + ty). The scene's
// node transforms (scale, rotation about the pivot, placement) are these.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map of `inner` followed by this one.
    constexpr Affine Then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // Maps axis-aligned rectangles onto axis-aligned rectangles (no rotation
    // other than quarter turns).
    constexpr bool KeepsRects() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }
    constexpr bool Unrotated() const { return b == 0 && c == 0; }
    // The inverse map; the identity when this one cannot be inverted.
    Affine Inverse() const;
    // The bounding box of a rectangle after the map.
    Rect Bounds(const Rect& r) const;
    // Translation, and scale (sx, sy) followed by a rotation of `degrees`
    // counter-clockwise (y up).
    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine RotateScale(float degrees, Vec2 scale);
    constexpr bool operator==(const Affine&) const = default;
};

// A rotation in degrees as drawn: 0 for NaN and infinities, otherwise the
// angle folded into [0, 360) (1e9 degrees is 280).
float NormalizedDegrees(float degrees);

// RGBA with 8-bit channels.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color() = default;
    constexpr Color(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // From float channels 0..1 (clamped), the way the game writes colours.
    static Color FromFloat(float r, float g, float b, float a = 1.0f);
    // "#rgb", "#rrggbb", "#rrggbbaa" or a colour name (red, green, white ...).
    // False (and `out` unchanged) when the text is neither.
    static bool Parse(std::string_view text, Color& out);
    // Channel-wise product (tinting).
    Color operator*(const Color& o) const;
    Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    std::string ToHex() const;  // "#rrggbbaa"
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

// Where a text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

}  // namespace eng
