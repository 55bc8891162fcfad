#include "engine/render/SoftPixels.h"

#include <SDL.h>

#include <algorithm>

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

void SoftPixels::Fill(const SDL_Rect* rects, int n, uint32_t pixel) {
    if (!px_) return;
    for (int i = 0; i < n; ++i) {
        SDL_Rect r = rects[i];
        r.w = std::max(r.w, 1);
        r.h = std::max(r.h, 1);
        if (!Cut(r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(Row(y) + r.x, r.w, pixel);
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
        uint32_t* o = Row(d.y + row) + d.x;
        for (int i = 0; i < d.w; ++i) {
            const uint32_t sp = s[i];
            const uint32_t a = sp >> 24;
            if (a == 0) continue;
            if (a == 255) {
                o[i] = sp;
                continue;
            }
            // Each byte: s * a / 256 + d * (255 - a) / 256, the alpha's own
            // byte with 255 for s, each product cut down before the sum.
            const uint32_t dp = o[i], na = 255 - a;
            uint32_t out = 0;
            for (int shift = 0; shift < 24; shift += 8)
                out |= ((((sp >> shift) & 0xff) * a >> 8) + (((dp >> shift) & 0xff) * na >> 8)) << shift;
            out |= ((a * 255 >> 8) + ((dp >> 24) * na >> 8)) << 24;
            o[i] = out;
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
            // Half and half: the two halves' sum, the bits shifted out
            // brought back where both had them; the target's alpha bits set.
            for (int i = 0; i < r.w; ++i) {
                const uint32_t d = o[i];
                o[i] = ((((rgb & 0x00fefefe) + (d & 0x00fefefe)) >> 1) + (rgb & d & 0x00010101)) | amask_;
            }
            continue;
        }
        for (int i = 0; i < r.w; ++i) {
            const uint32_t d = o[i];
            // Each colour byte moves by (s - d) * alpha / 256, the product
            // taken in 16 bits; the alpha byte is kept, the target's alpha bits set.
            uint32_t out = d & 0xff000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const int sc = static_cast<int>((rgb >> shift) & 0xff), dc = static_cast<int>((d >> shift) & 0xff);
                const auto step = static_cast<uint16_t>((sc - dc) * alpha);
                out |= static_cast<uint32_t>(static_cast<uint8_t>(dc + (step >> 8))) << shift;
            }
            o[i] = out | amask_;
        }
    }
}

}  // namespace eng
