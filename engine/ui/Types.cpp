/*
 * Does the arithmetic for the scene's value types: rectangle overlap, affine inversion and bounds,
 * angle folding, and colour conversion to and from text and floats. RotateScale folds its angle
 * through NormalizedDegrees first, so that quarter turns match exact values. Nothing here keeps
 * state between calls, and degenerate input gets a defined result, such as an empty rectangle, the
 * identity map or false.
 */
#include "engine/ui/Types.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace eng {

Rect Rect::Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that only touch count as disjoint: spans 0..10 and 10..20 give x1 = x0 = 10, and
    // the zero-size result makes Empty() true.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone after the linear part: scale 2 with tx 10 gives ia 0.5 and tx -5,
    // so 3 maps to 16 and back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::Bounds(const Rect& r) const {
    // After a rotation any corner may be the extreme one, so all four are mapped.
    Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.xMax(), r.y}), Apply({r.xMax(), r.yMax()}), Apply({r.x, r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float NormalizedDegrees(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(static_cast<double>(degrees), 360.0);
    if (r < 0) r += 360.0;
    // A tiny negative remainder such as -1e-20 becomes exactly 360 when 360 is added.
    if (r >= 360.0) r = 0;
    return static_cast<float>(r);
}

Affine Affine::RotateScale(float degrees, Vec2 s) {
    float deg = NormalizedDegrees(degrees);
    float cs = 1, sn = 0;
    // Quarter turns are exact, so a bar turned upright stays pixel-sharp.
    if (deg == 90) { cs = 0; sn = 1; }
    else if (deg == 180) { cs = -1; sn = 0; }
    else if (deg == 270) { cs = 0; sn = -1; }
    else if (deg != 0) {
        double rad = static_cast<double>(deg) * M_PI / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    // The scale acts first: 90 degrees with s = (2, 3) gives {0, 2, -3, 0}, so (1, 0) lands on (0,
    // 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, 0, 0};
}

static uint8_t ToByte(float v) {
    // The negated test also catches NaN, which must not reach the integer cast.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

Color Color::FromFloat(float r, float g, float b, float a) {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Color::Parse(std::string_view t, Color& out) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    if (t.empty()) return false;
    if (t[0] == '#') {
        std::string_view h = t.substr(1);
        // All digits are checked first, because the lambdas below use HexDigit without testing for
        // -1.
        for (char c : h)
            if (HexDigit(c) < 0) return false;
        auto two = [&](size_t i) { return static_cast<uint8_t>(HexDigit(h[i]) * 16 + HexDigit(h[i + 1])); };
        // Times 17 repeats the digit: 'f' gives 255 and '8' gives 136, which is 0x88.
        auto one = [&](size_t i) { return static_cast<uint8_t>(HexDigit(h[i]) * 17); };
        if (h.size() == 3) { out = {one(0), one(1), one(2), 255}; return true; }
        if (h.size() == 4) { out = {one(0), one(1), one(2), one(3)}; return true; }
        if (h.size() == 6) { out = {two(0), two(2), two(4), 255}; return true; }
        if (h.size() == 8) { out = {two(0), two(2), two(4), two(6)}; return true; }
        return false;
    }
    struct Named { const char* name; Color c; };
    static const Named names[] = {
        {"aqua", {0, 255, 255}},     {"black", {0, 0, 0}},          {"blue", {0, 0, 255}},
        {"brown", {165, 42, 42}},    {"cyan", {0, 255, 255}},       {"darkblue", {0, 0, 160}},
        {"fuchsia", {255, 0, 255}},  {"green", {0, 128, 0}},        {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},   {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
        {"magenta", {255, 0, 255}},  {"maroon", {128, 0, 0}},       {"navy", {0, 0, 128}},
        {"olive", {128, 128, 0}},    {"orange", {255, 165, 0}},     {"purple", {128, 0, 128}},
        {"red", {255, 0, 0}},        {"silver", {192, 192, 192}},   {"teal", {0, 128, 128}},
        {"white", {255, 255, 255}},  {"yellow", {255, 255, 0}},     {"clear", {0, 0, 0, 0}},
    };
    std::string lower;
    for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& n : names)
        if (lower == n.name) { out = n.c; return true; }
    return false;
}

Color Color::operator*(const Color& o) const {
    // Adding 127 rounds to nearest, and 255 stays neutral: (x * 255 + 127) / 255 is x.
    auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {m(r, o.r), m(g, o.g), m(b, o.b), m(a, o.a)};
}

std::string Color::ToHex() const {
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", r, g, b, a);
    return buf;
}

}  // namespace eng
