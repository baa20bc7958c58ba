/*
 * Keeps a picture in an SDL surface, drawn into by a software renderer bound to it, and hands
 * other renderers their own texture copies. The pixels are made on first use by Create and dropped
 * by Release. Drawing runs from BeginDraw through the context to EndDraw, and every change passes
 * through Changed, which raises the version and widens the stale area of each copy. sdlTexture
 * later uploads just that area.
 */
#include "engine/render/render_texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {
RenderTexture* g_active = nullptr;
}

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {}

RenderTexture::~RenderTexture() {
    if (g_active == this) g_active = nullptr;
    Release();
}

RenderTexture* RenderTexture::active() {
    return g_active;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    g_active = texture;
}

void RenderTexture::Create() {
    if (surface_) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Debug::LogError(std::string("RenderTexture: cannot make pixels: ") + SDL_GetError());
        return;
    }
    // Alpha 0 everywhere, so a new target starts transparent.
    SDL_FillRect(surface_, nullptr, 0);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Debug::LogError(std::string("RenderTexture: cannot draw: ") + SDL_GetError());
}

// The software renderer draws into surface_, so it goes before the surface does. stale_ is emptied
// first, which leaves Changed to raise the version alone, so caches built from the old pixels
// notice.
void RenderTexture::Release() {
    gpu_.Clear();
    stale_.clear();
    if (renderer_) {
        GpuCache::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    Changed({0, 0, width_, height_});
}

DrawContext RenderTexture::BeginDraw() {
    Create();
    DrawContext context(renderer_, width_, height_);
    context.SetSoftwareSurface(surface_);
    return context;
}

void RenderTexture::EndDraw(const DrawContext& context) {
    if (!renderer_) return;
    // SDL may queue draw commands; until this flush the surface can lack the latest drawing.
    SDL_RenderFlush(renderer_);
    // Without touched pixels the version stays, and nothing is uploaded or composed again.
    if (!context.touched().empty()) Changed(context.touched());
}

void RenderTexture::Clear(Color color) {
    Create();
    if (!surface_) return;
    Color32 c = Color32::From(color);
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
    Changed({0, 0, width_, height_});
}

void RenderTexture::Changed(const PixelRect& rect) {
    ++version_;
    lastChange_ = rect;
    // lastChange_ holds one change, while these areas add up until their renderer next asks for
    // its copy.
    for (auto& [renderer, stale] : stale_) stale = stale.Union(rect);
}

PixelView RenderTexture::view() const {
    const_cast<RenderTexture*>(this)->Create();
    if (!surface_) return {};
    return {static_cast<const Color32*>(surface_->pixels), width_, height_, surface_->pitch / 4};
}

std::vector<Color32> RenderTexture::GetPixels32() const {
    PixelView v = view();
    std::vector<Color32> out(static_cast<size_t>(width_) * height_);
    if (!v.data) return out;
    // The surface has its top row first, the result its bottom row: with height 4, row 0 lands in
    // row 3.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&out[static_cast<size_t>(height_ - 1 - y) * width_],
                    v.data + static_cast<size_t>(y) * v.stride,
                    static_cast<size_t>(width_) * sizeof(Color32));
    return out;
}

SDL_Texture* RenderTexture::sdlTexture(SDL_Renderer* renderer) {
    Create();
    if (!surface_ || renderer == renderer_) return nullptr;  // a picture cannot sample itself
    SDL_Texture* t = gpu_.Find(renderer);
    auto stale =
        std::find_if(stale_.begin(), stale_.end(), [&](auto& e) { return e.first == renderer; });
    if (!t) {
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_,
                              height_);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        gpu_.Add(renderer, t);
        if (stale != stale_.end())
            stale->second = {0, 0, width_, height_};
        else
            stale = stale_.insert(stale_.end(), {renderer, PixelRect{0, 0, width_, height_}});
    }
    // Rectangles are half open: {2, 1, 5, 3} uploads three pixels (12 bytes) from each of rows 1
    // and 2. The copy goes row by row because the locked pitch can differ from the surface's.
    PixelRect& r = stale->second;
    if (r.empty()) return t;
    SDL_Rect rect{r.x0, r.y0, r.width(), r.height()};
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, &rect, &dst, &pitch) == 0) {
        PixelView v = view();
        for (int y = r.y0; y < r.y1; ++y)
            std::memcpy(static_cast<uint8_t*>(dst) + static_cast<size_t>(y - r.y0) * pitch,
                        v.data + static_cast<size_t>(y) * v.stride + r.x0,
                        static_cast<size_t>(r.width()) * 4);
        SDL_UnlockTexture(t);
    }
    r = {};
    return t;
}

}  // namespace engine
