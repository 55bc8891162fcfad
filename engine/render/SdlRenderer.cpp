#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftPixels.h"
#include "engine/ui/Canvas.h"

namespace eng {

void Renderer::RenderFrame(Canvas& canvas, Color background) {
    float ppu = canvas.ScaleFactor() * (static_cast<float>(Width()) / std::max(1, canvas.ScreenWidth()));
    SetTarget(ppu, Width(), Height());
    covered_ = canvas.Covered(*this);
    BeginFrame(background);
    canvas.Render(*this);
    EndFrame();
    covered_ = false;
}

// A picture made once and kept: in software its pixels, drawn straight into
// the target, the texture made only when SDL must draw it; otherwise the
// texture alone.
struct Piece {
    SDL_Texture* tex = nullptr;
    SDL_Surface* pixels = nullptr;
    void Free() {
        if (tex) SDL_DestroyTexture(tex);
        if (pixels) SDL_FreeSurface(pixels);
        tex = nullptr;
        pixels = nullptr;
    }
};

// A run of text (one colour, one line, no gap) rendered once and kept.
struct RunTex {
    Piece piece;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
};

// The side of a tile of translucent colour, in pixels.
constexpr int kTile = 256;

struct SdlRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    std::vector<SDL_Rect> clips;
    std::unordered_map<std::string, RunTex> runs;
    uint64_t frame = 0;
    std::string key;  // scratch
    // By path (a null texture: missing); in software also the picture's
    // pixels for drawing it scaled straight into the target.
    std::unordered_map<std::string, Piece> sprites;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    std::vector<SDL_Rect> spans;
    std::vector<SDL_FPoint> points;
    // SDL's software renderer cuts vertex positions down to whole pixels;
    // half a pixel added first makes that a rounding.
    float vertexBias = 0;
    // The software renderer: triangles and blended fills cost there by the
    // pixel, so shapes go through plain rectangles and textures made once.
    bool software = false;
    // Corner pieces by radius, ring width (0: a filled corner) and colour:
    // one texture of the whole circle, a quarter of it a corner.
    std::unordered_map<uint64_t, Piece> corners;
    // Tiles of one translucent colour, copied over a large blended fill.
    std::unordered_map<uint32_t, SDL_Texture*> tiles;

    ~Impl() {
        Clear();
        if (r) SDL_DestroyRenderer(r);
        if (surface) SDL_FreeSurface(surface);
    }
    // Fills and copies drawn straight into the software target's pixels.
    SoftPixels soft;
    SDL_Surface* target = nullptr;  // this frame's, when drawn straight into
    bool direct = false;

    void Clear() {
        for (auto& [k, g] : runs) g.piece.Free();
        runs.clear();
        for (auto& [k, t] : sprites) t.Free();
        sprites.clear();
        ClearShapes();
    }
    void ClearShapes() {
        for (auto& [k, t] : corners) t.Free();
        corners.clear();
        for (auto& [k, t] : tiles)
            if (t) SDL_DestroyTexture(t);
        tiles.clear();
    }
    Piece* Corner(int radius, int ring, Color c);
    SDL_Texture* Tile(Color c);
    // Keeps a picture made for drawing: its pixels in software, else its texture.
    Piece Keep(SDL_Surface* s) const {
        Piece p;
        if (!s) return p;
        if (software) {
            p.pixels = s;
            return p;
        }
        p.tex = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        if (p.tex) SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        return p;
    }
    // The texture SDL draws the piece with, made at its first need.
    SDL_Texture* Texture(Piece& p) const {
        if (!p.tex && p.pixels) {
            p.tex = SDL_CreateTextureFromSurface(r, p.pixels);
            if (p.tex) SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        }
        return p.tex;
    }
    // Whether this call may draw straight into the pixels (what SDL still
    // holds queued drawn first).
    bool Direct() {
        if (!direct) return false;
        SDL_RenderFlush(r);
        return true;
    }
    uint32_t Pixel(Color c) const { return SDL_MapRGBA(target->format, c.r, c.g, c.b, c.a); }
};

static uint32_t Packed(Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The circle of the radius in a square of twice its side, each pixel's alpha
// its share of the disc (or of the ring `ring` pixels wide inside its rim),
// with a one-pixel soft edge.
Piece* SdlRenderer::Impl::Corner(int R, int ring, Color c) {
    const uint64_t cornerKey = static_cast<uint64_t>(R) << 48 | static_cast<uint64_t>(ring) << 32 | Packed(c);
    if (auto it = corners.find(cornerKey); it != corners.end()) return &it->second;
    // A bounded cache: the game uses a handful of radii and colours.
    if (corners.size() > 512) ClearShapes();
    Piece piece;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * R, 2 * R, 32, SDL_PIXELFORMAT_ARGB8888)) {
        const float fr = static_cast<float>(R), inner = static_cast<float>(R - ring);
        for (int y = 0; y < 2 * R; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 2 * R; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - fr, dy = static_cast<float>(y) + 0.5f - fr;
                const float d = std::sqrt(dx * dx + dy * dy);
                float cover = std::clamp(fr + 0.5f - d, 0.0f, 1.0f);
                if (ring > 0) cover = std::min(cover, std::clamp(d - inner + 0.5f, 0.0f, 1.0f));
                const auto a = static_cast<Uint8>(std::lround(cover * static_cast<float>(c.a)));
                row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, a);
            }
        }
        piece = Keep(s);
    }
    return &(corners[cornerKey] = piece);
}

// A tile without an alpha channel, blended by its alpha modulation: the
// software renderer's fast path for a translucent copy.
SDL_Texture* SdlRenderer::Impl::Tile(Color c) {
    const uint32_t tileKey = Packed(c);
    if (auto it = tiles.find(tileKey); it != tiles.end()) return it->second;
    if (tiles.size() > 16) ClearShapes();
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_RGB888)) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
        tex = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(tex, c.a);
        }
    }
    tiles[tileKey] = tex;
    return tex;
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        Log::Info(std::string("没有硬件加速的渲染器, 改用软件渲染: ") + SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("无法创建渲染器: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    impl->r = r;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        impl->vertexBias = 0.5f;
        impl->software = true;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error(std::string("无法创建离屏画面: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("无法创建软件渲染器: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = s;
    impl->r = r;
    impl->vertexBias = 0.5f;
    impl->software = true;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

int SdlRenderer::Width() const {
    if (impl_->surface) return impl_->surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    if (impl_->surface) return impl_->surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r, &w, &h);
    return h;
}

SDL_Renderer* SdlRenderer::Raw() const { return impl_->r; }
void SdlRenderer::ClearCaches() { impl_->Clear(); }

void SdlRenderer::BeginFrame(Color bg) {
    drawCalls = 0;
    ++impl_->frame;
    // Forget texts not drawn for a while once the cache grows large.
    if (impl_->runs.size() > 4000) {
        for (auto it = impl_->runs.begin(); it != impl_->runs.end();) {
            if (it->second.lastUsed + 120 < impl_->frame) {
                it->second.piece.Free();
                it = impl_->runs.erase(it);
            } else {
                ++it;
            }
        }
    }
    impl_->clips.clear();
    SDL_RenderSetClipRect(impl_->r, nullptr);
    // The software target this frame: the offscreen surface or the window's,
    // which the renderer draws into.
    SDL_Surface* target = nullptr;
    if (impl_->software && drawsPixels) {
        if (impl_->surface) {
            target = impl_->surface;
        } else if (impl_->window) {
            target = SDL_GetWindowSurface(impl_->window);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(impl_->r, &w, &h);
            if (target && (target->w != w || target->h != h)) target = nullptr;
        }
    }
    impl_->soft.SetTarget(target);
    impl_->direct = impl_->soft.Active();
    impl_->target = impl_->direct ? target : nullptr;
    if (covered_) return;
    if (impl_->Direct()) {
        const SDL_Rect all{0, 0, Width(), Height()};
        impl_->soft.Fill(&all, 1, impl_->Pixel(bg));
        return;
    }
    SDL_SetRenderDrawColor(impl_->r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(impl_->r);
}

void SdlRenderer::EndFrame() {
    if (impl_->window) SDL_RenderPresent(impl_->r);
    else SDL_RenderFlush(impl_->r);
}

bool SdlRenderer::SavePng(const std::string& path) {
    if (!impl_->surface) {
        Log::Error("只有离屏渲染器可以保存 PNG");
        return false;
    }
    SDL_RenderFlush(impl_->r);
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
        Log::Error("PNG 保存失败: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

Color SdlRenderer::PixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return colors::Clear;
    SDL_RenderFlush(impl_->r);
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 px;
    std::memcpy(&px, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// ------------------------------------------------------------ primitives

static SDL_FRect ToPx(const Rect& r, float ppu, float th) {
    return {r.x * ppu, th - (r.y + r.h) * ppu, r.w * ppu, r.h * ppu};
}

// A fill's rectangle in whole pixels as the software renderer cuts it.
static SDL_Rect CutAsRenderer(const SDL_FRect& f) {
    return {static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w), static_cast<int>(f.h)};
}

// Opaque fills need no blending (much faster in software).
static void SetFill(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

void SdlRenderer::DoFillRect(const Rect& r, Color c) {
    ++drawCalls;
    SDL_FRect f = ToPx(r, ppu_, targetH_);
    if (impl_->software && c.a < 255 && f.w * f.h >= kTile * kTile / 4) {
        // The software renderer blends a fill pixel by pixel; copying tiles
        // of the colour takes its fast blending path instead. The fill is cut
        // to whole pixels as the renderer cuts it.
        if (impl_->Direct()) {
            const SDL_Rect cut = CutAsRenderer(f);
            impl_->soft.Dim(cut, Packed(c) >> 8, c.a);
            return;
        }
        if (SDL_Texture* tile = impl_->Tile(c)) {
            const int x0 = static_cast<int>(f.x), y0 = static_cast<int>(f.y);
            const int x1 = x0 + static_cast<int>(f.w), y1 = y0 + static_cast<int>(f.h);
            for (int y = y0; y < y1; y += kTile)
                for (int x = x0; x < x1; x += kTile) {
                    const int w = std::min(kTile, x1 - x), h = std::min(kTile, y1 - y);
                    SDL_Rect src{0, 0, w, h}, dst{x, y, w, h};
                    SDL_RenderCopy(impl_->r, tile, &src, &dst);
                }
            return;
        }
    }
    if (c.a == 255 && impl_->Direct()) {
        const SDL_Rect cut = CutAsRenderer(f);
        impl_->soft.Fill(&cut, 1, impl_->Pixel(c));
        return;
    }
    SetFill(impl_->r, c);
    SDL_RenderFillRectF(impl_->r, &f);
}

void SdlRenderer::CopyCorners(int x0, int y0, int x1, int y1, int R, int ring, Color c) {
    Piece* corner = impl_->Corner(R, ring, c);
    if (!corner) return;
    const SDL_Rect src[4] = {{0, 0, R, R}, {R, 0, R, R}, {R, R, R, R}, {0, R, R, R}};
    const SDL_Rect dst[4] = {{x0, y0, R, R}, {x1 - R, y0, R, R}, {x1 - R, y1 - R, R, R}, {x0, y1 - R, R, R}};
    if (corner->pixels && impl_->Direct()) {
        for (int i = 0; i < 4; ++i) impl_->soft.Blend(corner->pixels, src[i], dst[i].x, dst[i].y);
        return;
    }
    SDL_Texture* tex = impl_->Texture(*corner);
    if (!tex) return;
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(impl_->r, tex, &src[i], &dst[i]);
}

// Rounded rectangles are split into plain rectangles (the renderer's fast
// path) and four corner pieces drawn as triangles with a one-pixel rim that
// fades out, so the arcs look smooth without multisampling.
namespace {
struct CornerGeom {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    void Clear() { v.clear(); idx.clear(); }
    // A ring piece (or a sector when rIn <= 0) of a quarter circle.
    void Quarter(float cx, float cy, float a0, float rIn, float rOut, SDL_Color col, bool fadeOut, bool fadeIn) {
        int seg = std::clamp(static_cast<int>(rOut / 2.0f), 3, 12);
        SDL_Color clear{col.r, col.g, col.b, 0};
        auto pt = [&](float r, int i) {
            float a = (a0 + 90.0f * i / seg) * static_cast<float>(M_PI) / 180.0f;
            return SDL_FPoint{cx + r * std::cos(a), cy + r * std::sin(a)};
        };
        // Rings from the inside out: [rIn-0.5 fade] rIn .. rOut [rOut+0.5 fade].
        std::vector<std::pair<float, SDL_Color>> radii;
        if (rIn > 0.5f) {
            if (fadeIn) radii.push_back({rIn - 0.5f, clear});
            radii.push_back({fadeIn ? rIn + 0.25f : rIn, col});
        }
        radii.push_back({fadeOut ? rOut - 0.25f : rOut, col});
        if (fadeOut) radii.push_back({rOut + 0.5f, clear});
        int base = static_cast<int>(v.size());
        bool sector = rIn <= 0.5f;
        if (sector) v.push_back({{cx, cy}, col, {0, 0}});
        int ringStart = static_cast<int>(v.size());
        for (auto& [r, c] : radii)
            for (int i = 0; i <= seg; ++i) v.push_back({pt(std::max(0.0f, r), i), c, {0, 0}});
        int per = seg + 1;
        if (sector)
            for (int i = 0; i < seg; ++i) idx.insert(idx.end(), {base, ringStart + i, ringStart + i + 1});
        for (size_t k = 0; k + 1 < radii.size(); ++k) {
            int r0 = ringStart + static_cast<int>(k) * per, r1 = r0 + per;
            for (int i = 0; i < seg; ++i) idx.insert(idx.end(), {r0 + i, r1 + i, r0 + i + 1, r0 + i + 1, r1 + i, r1 + i + 1});
        }
    }
};
CornerGeom& Geom() {
    static CornerGeom g;
    return g;
}
}  // namespace

void SdlRenderer::DoFillRoundRect(const Rect& r, float radius, Color c) {
    SDL_FRect f = ToPx(r, ppu_, targetH_);
    int x0 = static_cast<int>(std::lround(f.x)), x1 = static_cast<int>(std::lround(f.x + f.w));
    int y0 = static_cast<int>(std::lround(f.y)), y1 = static_cast<int>(std::lround(f.y + f.h));
    int R = static_cast<int>(std::lround(std::min(radius * ppu_, std::min(x1 - x0, y1 - y0) / 2.0f)));
    if (R < 2) { DoFillRect(r, c); return; }
    ++drawCalls;
    SDL_Rect rects[3] = {{x0 + R, y0, x1 - x0 - 2 * R, y1 - y0},
                         {x0, y0 + R, R, y1 - y0 - 2 * R},
                         {x1 - R, y0 + R, R, y1 - y0 - 2 * R}};
    FillRects(rects, 3, c);
    if (impl_->software) {
        CopyCorners(x0, y0, x1, y1, R, 0, c);
        return;
    }
    CornerGeom& g = Geom();
    g.Clear();
    SDL_Color col{c.r, c.g, c.b, c.a};
    float fr = static_cast<float>(R);
    g.Quarter(x0 + fr, y0 + fr, 180, 0, fr, col, true, false);
    g.Quarter(x1 - fr, y0 + fr, 270, 0, fr, col, true, false);
    g.Quarter(x1 - fr, y1 - fr, 0, 0, fr, col, true, false);
    g.Quarter(x0 + fr, y1 - fr, 90, 0, fr, col, true, false);
    SDL_SetRenderDrawBlendMode(impl_->r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(impl_->r, nullptr, g.v.data(), static_cast<int>(g.v.size()), g.idx.data(), static_cast<int>(g.idx.size()));
}

void SdlRenderer::DoStrokeRoundRect(const Rect& r, float radius, float width, Color c) {
    ++drawCalls;
    SDL_FRect f = ToPx(r, ppu_, targetH_);
    int x0 = static_cast<int>(std::lround(f.x)), x1 = static_cast<int>(std::lround(f.x + f.w));
    int y0 = static_cast<int>(std::lround(f.y)), y1 = static_cast<int>(std::lround(f.y + f.h));
    int W = std::max(1, static_cast<int>(std::lround(width * ppu_)));
    int R = static_cast<int>(std::lround(std::min(radius * ppu_, std::min(x1 - x0, y1 - y0) / 2.0f)));
    if (R < W) R = 0;
    int e = std::max(R, W);
    SDL_Rect bars[4] = {{x0 + R, y0, x1 - x0 - 2 * R, W}, {x0 + R, y1 - W, x1 - x0 - 2 * R, W},
                        {x0, y0 + e, W, y1 - y0 - 2 * e}, {x1 - W, y0 + e, W, y1 - y0 - 2 * e}};
    if (R == 0) {
        bars[0] = {x0, y0, x1 - x0, W};
        bars[1] = {x0, y1 - W, x1 - x0, W};
    }
    FillRects(bars, 4, c);
    if (R == 0) return;
    if (impl_->software) {
        CopyCorners(x0, y0, x1, y1, R, W, c);
        return;
    }
    CornerGeom& g = Geom();
    g.Clear();
    SDL_Color col{c.r, c.g, c.b, c.a};
    float fr = static_cast<float>(R), in = static_cast<float>(R - W);
    g.Quarter(x0 + fr, y0 + fr, 180, in, fr, col, true, true);
    g.Quarter(x1 - fr, y0 + fr, 270, in, fr, col, true, true);
    g.Quarter(x1 - fr, y1 - fr, 0, in, fr, col, true, true);
    g.Quarter(x0 + fr, y1 - fr, 90, in, fr, col, true, true);
    SDL_SetRenderDrawBlendMode(impl_->r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(impl_->r, nullptr, g.v.data(), static_cast<int>(g.v.size()), g.idx.data(), static_cast<int>(g.idx.size()));
}

bool SdlRenderer::DoDrawSprite(const std::string& path, const Rect& r, Color tint, float degrees) {
    auto it = impl_->sprites.find(path);
    if (it == impl_->sprites.end()) {
        Piece sprite;
        std::string file = Resources::Find(path, {".png", ".jpg"});
        if (!file.empty()) {
            SDL_Surface* s = IMG_Load(file.c_str());
            if (!s) {
                Log::Error("图片无法读取: " + file + " (" + IMG_GetError() + ")");
            } else {
                sprite.tex = SDL_CreateTextureFromSurface(impl_->r, s);
                // A picture with its own alpha the renderer keeps as it is:
                // its pixels too, in the order drawn straight.
                const Uint32 f = s->format->format;
                if (impl_->software && sprite.tex && (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888))
                    sprite.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
            }
        }
        it = impl_->sprites.emplace(path, sprite).first;
    }
    SDL_Texture* tex = it->second.tex;
    if (!tex) return false;
    ++drawCalls;
    SDL_FRect f = ToPx(r, ppu_, targetH_);
    if (const SDL_Surface* pixels = it->second.pixels; pixels && degrees == 0 && impl_->soft.ScalesPictures()) {
        // A scaled copy wholly inside the target, as the renderer cuts it.
        const SDL_Rect d = CutAsRenderer(f);
        const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= Width() && d.y + d.h <= Height();
        if (inside && (d.w != pixels->w || d.h != pixels->h) && impl_->Direct()) {
            if (f.w > 0 && f.h > 0) impl_->soft.BlendScaled(pixels, d, Packed(tint) >> 8 | Packed(tint) << 24);
            return true;
        }
    }
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // SDL turns clockwise on a screen with y down: the same sense as ours
    // counter-clockwise with y up, mirrored.
    if (degrees == 0) SDL_RenderCopyF(impl_->r, tex, nullptr, &f);
    else SDL_RenderCopyExF(impl_->r, tex, nullptr, &f, -degrees, nullptr, SDL_FLIP_NONE);
    return true;
}

// In software a shape of one colour is cut into one-pixel rows, each a
// plain rectangle: a pixel is filled when its centre lies inside (on a shared
// edge, by the shape on its right or below), as the renderer's own triangles
// fill it, without their cost by the bounding box.
namespace {
// Adds the rows of the convex polygon pts[0..n) (pixels, y down), cut to
// the target's width and height.
void AddSpans(const SDL_FPoint* pts, int n, int width, int height, std::vector<SDL_Rect>& out) {
    float top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < n; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    if (!std::isfinite(top) || !std::isfinite(bottom)) return;
    const int y0 = static_cast<int>(std::max(0.0f, std::floor(top)));
    const int y1 = static_cast<int>(std::min(static_cast<float>(height), std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int i = 0; i < n; ++i) {
            // Each edge from its upper end, so two shapes sharing it cut it alike.
            SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
            if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
            if (!(a.y <= yc && yc < b.y)) continue;
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        left = std::clamp(left, -1.0f, static_cast<float>(width) + 1);
        right = std::clamp(right, -1.0f, static_cast<float>(width) + 1);
        // Pixels x whose centre x + 0.5 lies in [left, right).
        const int xa = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int xb = std::min(width, static_cast<int>(std::ceil(right - 0.5f)));
        if (xb > xa) out.push_back({xa, y, xb - xa, 1});
    }
}
}  // namespace

void SdlRenderer::FillRects(const SDL_Rect* rects, int n, Color c) {
    if (c.a == 255 && impl_->Direct()) {
        impl_->soft.Fill(rects, n, impl_->Pixel(c));
        return;
    }
    SetFill(impl_->r, c);
    SDL_RenderFillRects(impl_->r, rects, n);
}

void SdlRenderer::FillSpans(Color c) {
    auto& spans = impl_->spans;
    if (spans.empty()) return;
    FillRects(spans.data(), static_cast<int>(spans.size()), c);
    spans.clear();
}

void SdlRenderer::DoDrawTriangles(const std::vector<UIVertex>& cv, const std::vector<int>& indices) {
    ++drawCalls;
    auto& v = impl_->verts;
    v.resize(cv.size());
    for (size_t i = 0; i < cv.size(); ++i) {
        v[i].position = {cv[i].position.x * ppu_ + impl_->vertexBias, targetH_ - cv[i].position.y * ppu_ + impl_->vertexBias};
        v[i].color = {cv[i].color.r, cv[i].color.g, cv[i].color.b, cv[i].color.a};
        v[i].tex_coord = {0, 0};
    }
    // Drop triangles that point past the vertices (a broken mesh draws what is sound).
    auto& idx = impl_->idx;
    idx.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        bool ok = true;
        for (int k = 0; k < 3; ++k)
            if (indices[i + k] < 0 || indices[i + k] >= static_cast<int>(v.size())) ok = false;
        if (ok) idx.insert(idx.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (idx.empty()) return;
    SDL_SetRenderDrawBlendMode(impl_->r, SDL_BLENDMODE_BLEND);
    if (!impl_->software) {
        SDL_RenderGeometry(impl_->r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        return;
    }
    // One colour a triangle: rows, gathered while the colour stays; a
    // triangle of blended colours goes to the renderer in its turn.
    impl_->spans.clear();
    Color run = colors::Clear;
    for (size_t t = 0; t < idx.size(); t += 3) {
        const Color c0 = cv[static_cast<size_t>(idx[t])].color;
        const bool flat =
            c0 == cv[static_cast<size_t>(idx[t + 1])].color && c0 == cv[static_cast<size_t>(idx[t + 2])].color;
        if (!flat || !(c0 == run)) FillSpans(run);
        if (!flat) {
            SDL_SetRenderDrawBlendMode(impl_->r, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(impl_->r, nullptr, v.data(), static_cast<int>(v.size()), &idx[t], 3);
            continue;
        }
        run = c0;
        SDL_FPoint pts[3];
        for (int k = 0; k < 3; ++k) {
            const Vec2 p = cv[static_cast<size_t>(idx[t + static_cast<size_t>(k)])].position;
            pts[k] = {p.x * ppu_, targetH_ - p.y * ppu_};
        }
        AddSpans(pts, 3, targetW_, targetH_, impl_->spans);
    }
    FillSpans(run);
}

void SdlRenderer::DoFillConvex(const std::vector<UIVertex>& cv) {
    if (!impl_->software || cv.size() < 3) return Renderer::DoFillConvex(cv);
    ++drawCalls;
    auto& pts = impl_->points;
    pts.resize(cv.size());
    for (size_t i = 0; i < cv.size(); ++i) pts[i] = {cv[i].position.x * ppu_, targetH_ - cv[i].position.y * ppu_};
    impl_->spans.clear();
    AddSpans(pts.data(), static_cast<int>(pts.size()), targetW_, targetH_, impl_->spans);
    FillSpans(cv.front().color);
}

// A sign the game's font lacks and the fallback font has.
static bool UsesFallback(char32_t cp) {
    return cp >= 0x80 && !Fonts::InMainFont(cp) && Fonts::HasGlyph(cp);
}

void SdlRenderer::DoDrawText(const TextLayoutResult& text, Vec2 topLeft, float scale, float degrees) {
    if (text.glyphs.empty()) return;
    int px = static_cast<int>(std::lround(text.fontSize * scale * ppu_));
    if (px < 4) return;
    TTF_Font* font = Fonts::AtSize(px);
    if (!font) return;
    ++drawCalls;
    int fh = TTF_FontHeight(font);
    float ox = topLeft.x * ppu_;
    float oy = targetH_ - topLeft.y * ppu_;
    float k = scale * ppu_;
    std::string run;
    size_t i = 0;
    const auto& gs = text.glyphs;
    while (i < gs.size()) {
        // Gather a run: same line, same colour, same font, no blank in between.
        const LaidGlyph& first = gs[i];
        run.clear();
        float next = first.x;
        size_t j = i;
        const bool fallback = UsesFallback(first.cp);
        while (j < gs.size() && gs[j].centerY == first.centerY && gs[j].color == first.color &&
               std::fabs(gs[j].x - next) < 0.5f && UsesFallback(gs[j].cp) == fallback) {
            AppendUtf8(run, gs[j].cp);
            next = gs[j].x + GlyphAdvance(gs[j].cp, text.fontSize);
            ++j;
        }
        i = j;
        std::string& key = impl_->key;
        key.assign(reinterpret_cast<const char*>(&px), sizeof px);
        key.append(reinterpret_cast<const char*>(&first.color), sizeof first.color);
        key += text.bold ? 'b' : 'n';
        key += fallback ? 'f' : 'm';
        key += run;
        TTF_Font* runFont = fallback ? Fonts::FallbackAtSize(px) : font;
        if (!runFont) continue;
        const int runH = fallback ? TTF_FontHeight(runFont) : fh;
        auto it = impl_->runs.find(key);
        if (it == impl_->runs.end()) {
            RunTex rt;
            if (text.bold) TTF_SetFontStyle(runFont, TTF_STYLE_BOLD);
            SDL_Surface* s = TTF_RenderUTF8_Blended(runFont, run.c_str(),
                                                    SDL_Color{first.color.r, first.color.g, first.color.b, 255});
            if (text.bold) TTF_SetFontStyle(runFont, TTF_STYLE_NORMAL);
            // The software renderer keeps a picture of its own format.
            if (s && impl_->software && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                s = argb;
            }
            if (s) {
                rt.w = s->w;
                rt.h = s->h;
                rt.piece = impl_->Keep(s);
            }
            it = impl_->runs.emplace(key, rt).first;
        }
        RunTex& rt = it->second;
        rt.lastUsed = impl_->frame;
        if (degrees == 0) {
            SDL_Rect d{static_cast<int>(std::lround(ox + first.x * k)),
                       static_cast<int>(std::lround(oy + first.centerY * k - runH / 2.0f)), rt.w, rt.h};
            if (first.color.a == 255 && rt.piece.pixels && impl_->Direct()) {
                impl_->soft.Blend(rt.piece.pixels, {0, 0, rt.w, rt.h}, d.x, d.y);
                continue;
            }
            SDL_Texture* tex = impl_->Texture(rt.piece);
            if (!tex) continue;
            SDL_SetTextureAlphaMod(tex, first.color.a);
            SDL_RenderCopy(impl_->r, tex, nullptr, &d);
        } else {
            // The run's centre turned about the text's corner, then the run
            // turned about its centre.
            float dx = first.x * k + rt.w / 2.0f, dy = first.centerY * k - runH / 2.0f + rt.h / 2.0f;
            float rad = degrees * static_cast<float>(M_PI) / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
            float cx = ox + dx * cs + dy * sn, cy = oy - dx * sn + dy * cs;
            SDL_FRect d{cx - rt.w / 2.0f, cy - rt.h / 2.0f, static_cast<float>(rt.w), static_cast<float>(rt.h)};
            SDL_Texture* tex = impl_->Texture(rt.piece);
            if (!tex) continue;
            SDL_SetTextureAlphaMod(tex, first.color.a);
            SDL_RenderCopyExF(impl_->r, tex, nullptr, &d, -degrees, nullptr, SDL_FLIP_NONE);
        }
    }
}

void SdlRenderer::DoPushClip(const Rect& r) {
    SDL_FRect f = ToPx(r, ppu_, targetH_);
    SDL_Rect c{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
               static_cast<int>(std::ceil(f.x + f.w)) - static_cast<int>(std::floor(f.x)),
               static_cast<int>(std::ceil(f.y + f.h)) - static_cast<int>(std::floor(f.y))};
    if (!impl_->clips.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&c, &impl_->clips.back(), &out)) out = {c.x, c.y, 0, 0};
        c = out;
    }
    impl_->clips.push_back(c);
    if (c.w <= 0 || c.h <= 0) {
        SDL_Rect none{-10, -10, 1, 1};
        SDL_RenderSetClipRect(impl_->r, &none);
        impl_->soft.SetClip(&none);
    } else {
        SDL_RenderSetClipRect(impl_->r, &c);
        impl_->soft.SetClip(&c);
    }
}

void SdlRenderer::DoPopClip() {
    if (!impl_->clips.empty()) impl_->clips.pop_back();
    const SDL_Rect* c = impl_->clips.empty() ? nullptr : &impl_->clips.back();
    SDL_RenderSetClipRect(impl_->r, c);
    // The renderer takes an empty rectangle for no clip at all.
    impl_->soft.SetClip(c && c->w > 0 && c->h > 0 ? c : nullptr);
}

}  // namespace eng
