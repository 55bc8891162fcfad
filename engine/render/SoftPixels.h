#pragma once
// Drawing straight into the pixels of the software renderer's target, for
// the calls that SDL's own software renderer makes slow by the call and by
// the row: its opaque fills write past the cache, which makes many small or
// narrow rectangles cost several times their pixels and leaves the frame in
// memory for every blend after them. Each call here gives the very pixels
// SDL's renderer gives for the same call (the same cut to whole pixels, the
// same clip, the same blending arithmetic), so the two can be mixed call by
// call in one frame.
#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace eng {

class SoftPixels {
public:
    // The surface drawn into. Only 32-bit targets with red, green and blue
    // in the low three bytes (ARGB8888, RGB888) are drawn; any other, or
    // nullptr, leaves Active() false.
    void SetTarget(SDL_Surface* s);
    bool Active() const { return px_ != nullptr; }
    // The clip rectangle the renderer was given (nullptr: none).
    void SetClip(const SDL_Rect* clip);

    // Opaque fills with the pixel value, each rectangle at least one pixel
    // wide and high, as the renderer queues a fill.
    void Fill(const SDL_Rect* rects, int n, uint32_t pixel);
    // The part of a picture with its own alpha (ARGB8888) copied unscaled
    // with its top-left at (x, y), blended as the renderer blends a texture
    // whose colour and alpha are not modulated.
    void Blend(const SDL_Surface* src, const SDL_Rect& part, int x, int y);
    // A colour (0xRRGGBB) over the rectangle at a constant alpha, as the
    // renderer blends an opaque texture copied with that alpha modulation.
    void Dim(const SDL_Rect& r, uint32_t rgb, uint8_t alpha);
    // A whole picture with its own alpha (ARGB8888) scaled to the rectangle,
    // as the renderer cut it, and modulated by the colour (0xAARRGGBB), as
    // the renderer draws a scaled blended copy: the rectangle must lie
    // within the target, which must be ARGB8888 (ScalesPictures()).
    void BlendScaled(const SDL_Surface* src, const SDL_Rect& dst, uint32_t modulate);
    bool ScalesPictures() const { return px_ && argb_; }

private:
    // Cuts the rectangle to the clip; false when nothing is left.
    bool Cut(SDL_Rect& r) const;
    uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(px_ + static_cast<long>(y) * pitch_); }
    uint8_t* px_ = nullptr;
    int pitch_ = 0, w_ = 0, h_ = 0;
    // The target's alpha bits (zero without an alpha channel).
    uint32_t amask_ = 0;
    bool argb_ = false;
    // The clip, right and bottom exclusive.
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;
};

}  // namespace eng
