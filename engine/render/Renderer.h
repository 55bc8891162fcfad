#pragma once
// Renderers of the scene: an SDL2 renderer for a window, an offscreen
// software renderer that can write a PNG of the frame, and a null renderer
// for logic tests (it walks the scene, draws nothing and needs no font).
#include <memory>
#include <string>

#include "engine/ui/Painter.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace eng {

class Canvas;

class Renderer : public Painter {
public:
    // Size of the target in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Clears, draws the canvas and finishes the frame (presents a window).
    void RenderFrame(Canvas& canvas, Color background);
    virtual void BeginFrame(Color background) {}
    virtual void EndFrame() {}
protected:
    // Set by RenderFrame while the canvas covers the whole target: the
    // background need not be cleared.
    bool covered_ = false;
};

class NullRenderer : public Renderer {
public:
    NullRenderer(int width = 1080, int height = 1920) : w_(width), h_(height) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
private:
    int w_, h_;
};

// Draws with SDL_Renderer: accelerated for a window where possible, the
// software renderer otherwise and for offscreen surfaces. Text uses the font
// of eng::Fonts (engine/render/Font.h), with a cache of glyph textures.
class SdlRenderer : public Renderer {
public:
    // For a window; nullptr (logged) when no renderer can be made.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync = true);
    // An offscreen RGBA surface with the software renderer.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    void BeginFrame(Color background) override;
    void EndFrame() override;
    // Offscreen only: writes the current frame as PNG (folders are made).
    bool SavePng(const std::string& path);
    // Offscreen only: the pixel at (x, y), y down from the top.
    Color PixelAt(int x, int y) const;
    // Drops cached glyph and sprite textures.
    void ClearCaches();
    SDL_Renderer* Raw() const;
    bool LoadsSprites() const override { return true; }
    // In software, whether fills and unscaled copies are drawn straight
    // into the target's pixels (false: every call through SDL, which draws
    // the same pixels slower; for comparing the two).
    bool drawsPixels = true;
    struct Impl;

protected:
    void DoFillRect(const Rect& r, Color c) override;
    void DoFillRoundRect(const Rect& r, float radius, Color c) override;
    void DoStrokeRoundRect(const Rect& r, float radius, float width, Color c) override;
    bool DoDrawSprite(const std::string& path, const Rect& r, Color tint, float degrees) override;
    void DoDrawTriangles(const std::vector<UIVertex>& verts, const std::vector<int>& indices) override;
    void DoFillConvex(const std::vector<UIVertex>& verts) override;
    void DoDrawText(const TextLayoutResult& text, Vec2 topLeft, float scale, float degrees) override;
    void DoPushClip(const Rect& r) override;
    void DoPopClip() override;

private:
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    // The four corners of the pixel box (x0, y0)-(x1, y1) from the cached
    // circle of radius R (a ring of that width when ring > 0).
    void CopyCorners(int x0, int y0, int x1, int y1, int R, int ring, Color c);
    // Fills the rectangles (in pixels, as the renderer takes them).
    void FillRects(const SDL_Rect* rects, int n, Color c);
    // Fills the gathered rows in the colour and forgets them.
    void FillSpans(Color c);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
