/*
 * Keeps a frame in a plain memory surface that SDL's software renderer and the engine's own batch
 * both draw into. BeginDraw hands out a context that collects calls in the batch, so the surface
 * can lag behind what was drawn. Ending the frame, saving it or reading a pixel therefore first
 * draws the batch, then flushes SDL's queue.
 */
#include "engine/render/headless_display.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/image_io.h"
#include "engine/render/png_writer.h"

namespace engine {

std::string SaveScreenshotPng(SDL_Surface* surface, const std::string& path) {
#ifdef HUNCH_FAST_PNG
    return WriteFastPng(surface, path);
#else
    return WritePng(surface, path);
#endif
}

HeadlessDisplay::HeadlessDisplay(int width, int height) : width_(width), height_(height) {
    // RGB888 has no alpha channel: a saved frame is fully opaque whatever was blended into it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    // On failure the renderer stays null, which is what ok() reports.
    if (!surface_) {
        Debug::LogError(std::string("HeadlessDisplay: cannot make the frame: ") + SDL_GetError());
        return;
    }
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        Debug::LogError(std::string("HeadlessDisplay: no software renderer: ") + SDL_GetError());
}

HeadlessDisplay::~HeadlessDisplay() {
    // Cached textures go first, while their renderer still exists; the surface goes last because
    // the renderer draws into it.
    if (renderer_) {
        GpuCache::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

DrawContext HeadlessDisplay::BeginDraw() {
    DrawContext context(renderer_, width_, height_);
    // Must come before SetBatch, which drops the batch when the context has no surface.
    context.SetSoftwareSurface(surface_);
    context.SetBatch(&batch_);
    return context;
}

void HeadlessDisplay::EndDraw() {
    if (!renderer_) return;
    DrawContext::DrawBatch(renderer_, surface_, batch_);
    SDL_RenderFlush(renderer_);
}

std::string HeadlessDisplay::SavePng(const std::string& path) {
    if (!ok()) return "no headless frame to save";
    DrawContext::DrawBatch(renderer_, surface_, batch_);
    SDL_RenderFlush(renderer_);
    return SaveScreenshotPng(surface_, path);
}

Color32 HeadlessDisplay::ReadPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    DrawContext::DrawBatch(renderer_, surface_, batch_);
    SDL_RenderFlush(renderer_);
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    // Rows are pitch bytes apart, which may exceed width * 4, so only the step within a row counts
    // in 32-bit pixels.
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color32 c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine

namespace engine {

// Pixel (x, y) ends up at index y * width + x: in a frame 4 wide, (1, 2) is entry 9. The first
// ReadPixel empties the batch, so later ones find nothing left to draw.
std::vector<Color32> HeadlessDisplay::ReadPixels() const {
    std::vector<Color32> out;
    if (!surface_) return out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(ReadPixel(x, y));
    return out;
}

}  // namespace engine
