#include "engine/render/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gpu_cache.h"
#include "engine/render/image_io.h"
#include "engine/render/png_writer.h"

namespace engine {
namespace {

constexpr int kDefaultWindowHeight = 960;
// An unchanged frame is still drawn this often: a window system that drops a window's pixels
// without an expose event then shows the game again within a second.
constexpr int kRedrawUnchangedEvery = 50;

// The window's size: the logical screen's shape, ~960 pixels high, within the usable desktop.
void InitialSize(int width, int height, int& w, int& h) {
    h = kDefaultWindowHeight;
    SDL_Rect usable;
    // If the query fails, 960 stands. For a 1080 x 1920 screen that gives a window of 540 x 960; a
    // usable height of 1000 lowers h to 900, and w becomes 506.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        h = std::min(h, static_cast<int>(usable.h * 0.9f));
    w = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(h) * width / std::max(1, height))));
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Software drawing is the fallback when no accelerated renderer can be made. Both requests ask
    // for texture targets, which captures draw into.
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
    // SDL reads this hint as a texture is created, so it is set before the renderer exists to make
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                  h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (d->window_) d->renderer_ = MakeRenderer(d->window_);
    if (!d->renderer_) {
        // The reason is copied before the return destroys d, whose destructor makes further SDL
        // calls that could replace it.
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return d;
}

// Also runs on a half-opened display, hence the null checks. The cache is told and frame_
// destroyed while the renderer is still alive, because SDL frees a renderer's remaining textures
// along with it.
WindowDisplay::~WindowDisplay() {
    if (renderer_) {
        GpuCache::ForgetRenderer(renderer_);
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

// Call it after switching the render target, not before: SDL keeps the window's own viewport and
// scale aside while a texture is the target and restores them on return.
void WindowDisplay::ResetPlacement() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
}

DrawContext WindowDisplay::BeginDraw() {
    // Nothing reaches SDL until EndDraw knows the frame differs: queued commands would be
    // drawn at the next present whether or not this one happens.
    recorded_.Clear();
    capturing_ = false;
    return DrawContext(renderer_, width_, height_, &recorded_);
}

DrawContext WindowDisplay::PrepareWindowTarget() {
    SDL_SetRenderTarget(renderer_, nullptr);
    ResetPlacement();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars
    Letterbox fit = CurrentFit();
    // The viewport is given in scaled units: the screen's corner, in logical pixels.
    SDL_RenderSetScale(renderer_, fit.scale, fit.scale);
    // Scale has to be set first, since SDL multiplies the viewport by the scale in force. With
    // fit.x 100 and scale 0.5 the corner is 200, which lands on output pixel 100 again.
    SDL_Rect placed{static_cast<int>(std::lround(fit.x / fit.scale)),
                    static_cast<int>(std::lround(fit.y / fit.scale)), width_, height_};
    SDL_RenderSetViewport(renderer_, &placed);
    capturing_ = false;
    return DrawContext(renderer_, width_, height_);
}

DrawContext WindowDisplay::BeginCapture() {
    if (!frame_)
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   width_, height_);
    // Without the texture the frame is recorded and shown as usual; capturing_ stays false, so
    // SavePng reports an error for it.
    if (!frame_) return BeginDraw();
    SDL_SetRenderTarget(renderer_, frame_);
    ResetPlacement();
    capturing_ = true;
    return DrawContext(renderer_, width_, height_);
}

void WindowDisplay::OutputSize(int& width, int& height) const {
    width = height = 1;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

Letterbox WindowDisplay::CurrentFit() const {
    int ow = 1, oh = 1;
    OutputSize(ow, oh);
    return Letterbox::Fit(ow, oh, width_, height_);
}

void WindowDisplay::ResizeLogical(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // The captured frame's texture has the old size; the next capture makes one of the new.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    shown_.Clear();
    invalid_ = true;
}

void WindowDisplay::EndDraw() {
    if (capturing_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        ResetPlacement();
        capturing_ = false;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        Letterbox fit = CurrentFit();
        SDL_FRect placed{fit.x, fit.y, width_ * fit.scale, height_ * fit.scale};
        SDL_RenderCopyF(renderer_, frame_, nullptr, &placed);
        SDL_RenderPresent(renderer_);
        // What shows now came from the captured frame, not from the recorded calls.
        shown_.Clear();
        invalid_ = true;
        ++presented_;
        return;
    }
    // The counter advances only for a valid, identical frame. Counts 1 to 49 are skipped; the 50th
    // falls through, is drawn and resets the count.
    if (!invalid_ && recorded_.SameAs(shown_) && ++unchangedFrames_ < kRedrawUnchangedEvery) {
        ++skipped_;
        return;
    }
    DrawContext target = PrepareWindowTarget();
    target.Replay(recorded_);
    SDL_SetRenderTarget(renderer_, nullptr);
    ResetPlacement();
    SDL_RenderPresent(renderer_);
    // Swapping keeps this frame's calls for the next comparison without copying them; the older
    // list left in recorded_ is cleared by BeginDraw.
    shown_.Swap(recorded_);
    invalid_ = false;
    unchangedFrames_ = 0;
    ++presented_;
}

// Works only between BeginCapture and EndDraw, while frame_ is still the render target that
// SDL_RenderReadPixels reads from.
std::string WindowDisplay::SavePng(const std::string& path) {
    if (!capturing_ || !frame_) return "cannot save a window frame that was not captured";
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (!shot) return std::string("cannot make a screenshot: ") + SDL_GetError();
    std::string error;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                             shot->pitch) != 0)
        error = std::string("cannot read the frame: ") + SDL_GetError();
    else
        error = SaveScreenshotPng(shot, path);
    SDL_FreeSurface(shot);
    return error;
}

// On a window 540 units wide with 1080 output pixels, x 270 becomes pixel 540; the current fit
// then takes out the bars and the scale.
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
    // SDL's desktop flag includes the plain full-screen bit, so this is true for either kind of
    // full screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowDisplay::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
