#include "engine/render/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gpu_cache.h"
#include "engine/render/image_io.h"

namespace engine {
namespace {

constexpr int kDefaultWindowHeight = 960;

// The window's size: the logical screen's shape, ~960 pixels high, within the usable desktop.
void InitialSize(int width, int height, int& w, int& h) {
    h = kDefaultWindowHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        h = std::min(h, static_cast<int>(usable.h * 0.9f));
    w = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(h) * width / std::max(1, height))));
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    return r;
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const std::string& title, int width, int height,
                                                   std::string* error) {
    std::unique_ptr<WindowDisplay> d(new WindowDisplay());
    d->width_ = width;
    d->height_ = height;
    int w, h;
    InitialSize(width, height, w, h);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                  h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (d->window_) d->renderer_ = MakeRenderer(d->window_);
    if (d->renderer_)
        d->frame_ = SDL_CreateTexture(d->renderer_, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_TARGET, width, height);
    if (!d->frame_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return d;
}

WindowDisplay::~WindowDisplay() {
    if (renderer_) {
        GpuCache::ForgetRenderer(renderer_);
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

DrawContext WindowDisplay::BeginDraw() {
    SDL_SetRenderTarget(renderer_, frame_);
    drawing_ = true;
    return DrawContext(renderer_, width_, height_);
}

Letterbox WindowDisplay::CurrentFit() const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return Letterbox::Fit(ow, oh, width_, height_);
}

void WindowDisplay::EndDraw() {
    SDL_SetRenderTarget(renderer_, nullptr);
    drawing_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox fit = CurrentFit();
    SDL_FRect placed{fit.x, fit.y, width_ * fit.scale, height_ * fit.scale};
    SDL_RenderCopyF(renderer_, frame_, nullptr, &placed);
    SDL_RenderPresent(renderer_);
}

std::string WindowDisplay::SavePng(const std::string& path) {
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (!shot) return std::string("cannot make a screenshot: ") + SDL_GetError();
    std::string error;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                             shot->pitch) != 0)
        error = std::string("cannot read the frame: ") + SDL_GetError();
    else
        error = WritePng(shot, path);
    SDL_FreeSurface(shot);
    if (!drawing_) SDL_SetRenderTarget(renderer_, nullptr);
    return error;
}

Vector2 WindowDisplay::WindowToScreen(int windowX, int windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Window coordinates to output pixels (they differ on high-density screens).
    float px = windowX * static_cast<float>(ow) / std::max(1, ww);
    float py = windowY * static_cast<float>(oh) / std::max(1, wh);
    return CurrentFit().ToScreen({px, py});
}

bool WindowDisplay::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowDisplay::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
