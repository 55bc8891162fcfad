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
