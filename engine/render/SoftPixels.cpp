#include "engine/render/SoftPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {

void SoftPixels::SetTarget(SDL_Surface* s) {
    px_ = nullptr;
    if (!s || !s->pixels || SDL_MUSTLOCK(s) || !s->format) return;
    const Uint32 f = s->format->format;
    if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) return;
    px_ = static_cast<uint8_t*>(s->pixels);
    pitch_ = s->pitch;
    w_ = s->w;
    h_ = s->h;
    amask_ = s->format->Amask;
    argb_ = f == SDL_PIXELFORMAT_ARGB8888;
    SetClip(nullptr);
}

void SoftPixels::SetClip(const SDL_Rect* clip) {
    cx0_ = 0;
    cy0_ = 0;
    cx1_ = w_;
    cy1_ = h_;
    if (!clip) return;
    // The renderer's clip meets the target's bounds; an empty clip draws nothing.
    if (clip->w <= 0 || clip->h <= 0) {
        cx1_ = cx0_;
        return;
    }
    cx0_ = std::max(0, clip->x);
    cy0_ = std::max(0, clip->y);
    cx1_ = std::min(w_, clip->x + clip->w);
    cy1_ = std::min(h_, clip->y + clip->h);
}

bool SoftPixels::Cut(SDL_Rect& r) const {
    const int x0 = std::max(r.x, cx0_), y0 = std::max(r.y, cy0_);
    const int x1 = std::min(r.x + r.w, cx1_), y1 = std::min(r.y + r.h, cy1_);
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// One pixel of each kind, as the renderer computes it; the loops below take
// four at a time with the same arithmetic in each byte.
namespace {

// A picture's pixel over the target's: each byte s * a / 256 + d * (255 - a)
// / 256, the alpha's own byte with 255 for s, each product cut down before
// the sum; no alpha leaves the target, a full one copies.
inline uint32_t BlendPixel(uint32_t sp, uint32_t dp) {
    const uint32_t a = sp >> 24;
    if (a == 0) return dp;
    if (a == 255) return sp;
    const uint32_t na = 255 - a;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((sp >> shift) & 0xff) * a >> 8) + (((dp >> shift) & 0xff) * na >> 8)) << shift;
    return out | ((a * 255 >> 8) + ((dp >> 24) * na >> 8)) << 24;
}

// A colour over the target's pixel at a constant alpha: each colour byte
// moves by (s - d) * alpha / 256, the product taken in 16 bits; the alpha
// byte is kept and the target's alpha bits set.
inline uint32_t DimPixel(uint32_t rgb, uint32_t d, uint32_t alpha, uint32_t amask) {
    uint32_t out = d & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int sc = static_cast<int>((rgb >> shift) & 0xff), dc = static_cast<int>((d >> shift) & 0xff);
        const auto step = static_cast<uint16_t>((sc - dc) * static_cast<int>(alpha));
        out |= static_cast<uint32_t>(static_cast<uint8_t>(dc + (step >> 8))) << shift;
    }
    return out | amask;
}

// Half and half: the two halves' sum, the bits shifted out brought back
// where both had them; only the target's alpha bits above.
inline uint32_t HalfPixel(uint32_t rgb, uint32_t d, uint32_t amask) {
    return ((((rgb & 0x00fefefe) + (d & 0x00fefefe)) >> 1) + (rgb & d & 0x00010101)) | amask;
}

// A picture's pixel, modulated by the colour m (0xAARRGGBB), over the
// target's: colour and alpha scaled by the modulation, the colour by its
// alpha, then added to the target's scaled by what the alpha leaves, each
// step divided by 255 and cut down.
inline uint32_t ScaledPixel(uint32_t sp, uint32_t dp, uint32_t m) {
    uint32_t r = (sp >> 16) & 0xff, g = (sp >> 8) & 0xff, b = sp & 0xff, a = sp >> 24;
    r = r * ((m >> 16) & 0xff) / 255;
    g = g * ((m >> 8) & 0xff) / 255;
    b = b * (m & 0xff) / 255;
    a = a * (m >> 24) / 255;
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    const uint32_t left = 255 - a;
    r += left * ((dp >> 16) & 0xff) / 255;
    g += left * ((dp >> 8) & 0xff) / 255;
    b += left * (dp & 0xff) / 255;
    a += left * (dp >> 24) / 255;
    return a << 24 | r << 16 | g << 8 | b;
}

void FillRow(uint32_t* o, int n, uint32_t pixel) {
    int i = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), v);
#endif
    for (; i < n; ++i) o[i] = pixel;
}

void BlendRow(const uint32_t* s, uint32_t* o, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a32 = _mm_srli_epi32(sp, 24);
        const __m128i none = _mm_cmpeq_epi32(a32, zero), whole = _mm_cmpeq_epi32(a32, full);
        if (_mm_movemask_epi8(_mm_or_si128(none, whole)) == 0xffff) {
            // Every pixel clear or solid: copy the solid ones.
            if (_mm_movemask_epi8(whole) == 0) continue;
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i),
                             _mm_or_si128(_mm_and_si128(whole, sp), _mm_andnot_si128(whole, dp)));
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        // Each pixel's alpha in the four 16-bit lanes of its half.
        const __m128i a16 = _mm_packs_epi32(a32, a32);     // a0 a1 a2 a3 a0 a1 a2 a3
        __m128i aLo = _mm_unpacklo_epi16(a16, a16);        // a0 a0 a1 a1 a2 a2 a3 a3
        const __m128i aHi = _mm_unpackhi_epi32(aLo, aLo);  // a2 a2 a2 a2 a3 a3 a3 a3
        aLo = _mm_unpacklo_epi32(aLo, aLo);                // a0 a0 a0 a0 a1 a1 a1 a1
        const __m128i ff = _mm_set1_epi16(255);
        const __m128i sLo = _mm_unpacklo_epi8(sp, zero), sHi = _mm_unpackhi_epi8(sp, zero);
        const __m128i dLo = _mm_unpacklo_epi8(dp, zero), dHi = _mm_unpackhi_epi8(dp, zero);
        // The source's factor is its alpha, 255 in the alpha lane; the target's 255 - alpha.
        const __m128i mLo = _mm_or_si128(aLo, alphaLane), mHi = _mm_or_si128(aHi, alphaLane);
        const __m128i rLo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLo, mLo), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(dLo, _mm_sub_epi16(ff, aLo)), 8));
        const __m128i rHi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHi, mHi), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(dHi, _mm_sub_epi16(ff, aHi)), 8));
        __m128i out = _mm_packus_epi16(rLo, rHi);
        out = _mm_or_si128(_mm_and_si128(whole, sp), _mm_andnot_si128(whole, out));
        out = _mm_or_si128(_mm_and_si128(none, dp), _mm_andnot_si128(none, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), out);
    }
#endif
    for (; i < n; ++i) o[i] = BlendPixel(s[i], o[i]);
}

void DimRow(uint32_t* o, int n, uint32_t rgb, uint32_t alpha, uint32_t amask) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), am = _mm_set1_epi32(static_cast<int>(amask));
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero);
    const auto a = static_cast<int16_t>(alpha);
    const __m128i mul = _mm_set_epi16(0, a, a, a, 0, a, a, a);
    for (; i + 4 <= n; i += 4) {
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        const __m128i dLo = _mm_unpacklo_epi8(dp, zero), dHi = _mm_unpackhi_epi8(dp, zero);
        const __m128i stepLo = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(src, dLo), mul), 8);
        const __m128i stepHi = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(src, dHi), mul), 8);
        // Bytewise sums wrap as the renderer's do; the high bytes stay zero.
        const __m128i rLo = _mm_add_epi8(stepLo, dLo), rHi = _mm_add_epi8(stepHi, dHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_or_si128(_mm_packus_epi16(rLo, rHi), am));
    }
#endif
    for (; i < n; ++i) o[i] = DimPixel(rgb, o[i], alpha, amask);
}

void HalfRow(uint32_t* o, int n, uint32_t rgb, uint32_t amask) {
    int i = 0;
#ifdef __SSE2__
    const __m128i high = _mm_set1_epi32(0x00fefefe), low = _mm_set1_epi32(0x00010101);
    const __m128i src = _mm_set1_epi32(static_cast<int>(rgb)), am = _mm_set1_epi32(static_cast<int>(amask));
    const __m128i srcHigh = _mm_and_si128(src, high);
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        const __m128i sum = _mm_srli_epi32(_mm_add_epi32(srcHigh, _mm_and_si128(d, high)), 1);
        const __m128i both = _mm_and_si128(_mm_and_si128(src, d), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_or_si128(_mm_add_epi32(sum, both), am));
    }
#endif
    for (; i < n; ++i) o[i] = HalfPixel(rgb, o[i], amask);
}

}  // namespace

void SoftPixels::Fill(const SDL_Rect* rects, int n, uint32_t pixel) {
    if (!px_) return;
    for (int i = 0; i < n; ++i) {
        SDL_Rect r = rects[i];
        r.w = std::max(r.w, 1);
        r.h = std::max(r.h, 1);
        if (!Cut(r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y) FillRow(Row(y) + r.x, r.w, pixel);
    }
}

void SoftPixels::Blend(const SDL_Surface* src, const SDL_Rect& part, int x, int y) {
    if (!px_ || !src || !src->pixels) return;
    // The part within its picture, then within the clip, moved alike.
    SDL_Rect p = part;
    const int sx0 = std::max(0, p.x), sy0 = std::max(0, p.y);
    const int sx1 = std::min(src->w, p.x + p.w), sy1 = std::min(src->h, p.y + p.h);
    x += sx0 - p.x;
    y += sy0 - p.y;
    SDL_Rect d{x, y, sx1 - sx0, sy1 - sy0};
    if (d.w <= 0 || d.h <= 0 || !Cut(d)) return;
    const int ox = sx0 + (d.x - x), oy = sy0 + (d.y - y);
    for (int row = 0; row < d.h; ++row) {
        const auto* s =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (oy + row) * src->pitch) + ox;
        BlendRow(s, Row(d.y + row) + d.x, d.w);
    }
}

void SoftPixels::BlendScaled(const SDL_Surface* src, const SDL_Rect& dst, uint32_t modulate) {
    if (!px_ || !argb_ || !src || !src->pixels || src->w <= 0 || src->h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (cx1_ <= cx0_ || cy1_ <= cy0_) return;
    // The picture's part and the target's rectangle as the renderer cuts
    // them to the clip: in doubles, rounded, then cut again.
    const double scaleW = static_cast<double>(dst.w) / src->w, scaleH = static_cast<double>(dst.h) / src->h;
    const double clipW = cx1_ - cx0_, clipH = cy1_ - cy0_;
    double dx0 = dst.x - cx0_, dx1 = dst.x + dst.w - cx0_, dy0 = dst.y - cy0_, dy1 = dst.y + dst.h - cy0_;
    double sx0 = 0, sx1 = src->w, sy0 = 0, sy1 = src->h;
    // One axis, in the clip's own coordinates: what lies outside it is cut
    // from the target's side and, scaled back, from the picture's.
    const auto cutAxis = [](double& d0, double& d1, double& s0, double& s1, double size, double scale) {
        if (d0 < 0) {
            s0 -= d0 / scale;
            d0 = 0;
        }
        if (d1 > size) {
            s1 -= (d1 - size) / scale;
            d1 = size;
        }
    };
    cutAxis(dx0, dx1, sx0, sx1, clipW, scaleW);
    cutAxis(dy0, dy1, sy0, sy1, clipH, scaleH);
    dx0 += cx0_;
    dx1 += cx0_;
    dy0 += cy0_;
    dy1 += cy0_;
    const auto round = [](double v) { return static_cast<int>(std::round(v)); };
    SDL_Rect s{round(sx0), round(sy0), round(sx1 - sx0), round(sy1 - sy0)};
    SDL_Rect d{round(dx0), round(dy0), round(dx1 - dx0), round(dy1 - dy0)};
    const SDL_Rect whole{0, 0, src->w, src->h}, clip{cx0_, cy0_, cx1_ - cx0_, cy1_ - cy0_};
    if (!SDL_IntersectRect(&whole, &s, &s) || !SDL_IntersectRect(&clip, &d, &d)) return;
    // Nearest pixels, stepped in 16.16 fixed point from half a step in.
    const int incY = (s.h << 16) / d.h, incX = (s.w << 16) / d.w;
    uint32_t posY = static_cast<uint32_t>(incY / 2);
    for (int row = 0; row < d.h; ++row, posY += static_cast<uint32_t>(incY)) {
        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                             (s.y + static_cast<int>(posY >> 16)) * src->pitch) +
                           s.x;
        uint32_t* o = Row(d.y + row) + d.x;
        uint32_t posX = static_cast<uint32_t>(incX / 2);
        for (int i = 0; i < d.w; ++i, posX += static_cast<uint32_t>(incX)) {
            const uint32_t sp = line[posX >> 16];
            // The arithmetic's own answers for a clear pixel (the target's)
            // and, unmodulated, a solid one (the picture's), taken at once.
            if (sp < 0x01000000u) continue;
            o[i] = sp >= 0xff000000u && modulate == 0xffffffffu ? sp : ScaledPixel(sp, o[i], modulate);
        }
    }
}

void SoftPixels::Dim(const SDL_Rect& rect, uint32_t rgb, uint8_t alpha) {
    if (!px_) return;
    SDL_Rect r = rect;
    if (r.w <= 0 || r.h <= 0 || !Cut(r)) return;
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* o = Row(y) + r.x;
        if (alpha == 128) {
            HalfRow(o, r.w, rgb, amask_);
        } else {
            DimRow(o, r.w, rgb, alpha, amask_);
        }
    }
}

}  // namespace eng
