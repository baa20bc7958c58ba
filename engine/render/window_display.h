#pragma once
/// The display in a desktop window. Frames are drawn straight into the window at its own size:
/// the logical screen is fitted, letterboxed, by the renderer's scale and viewport (never by
/// SDL's logical size, so SDL never rewrites pointer coordinates behind the input module's
/// back). A frame that is saved is drawn instead at the logical size into an offscreen picture,
/// then shown fitted, so screenshots of a window and of a headless run hold the same pixels
/// for the same scene. Needs SDL's video subsystem to be initialised.
///
/// A frame that draws exactly what the window already shows is not drawn again: BeginDraw
/// records the frame's calls, EndDraw compares them with the shown frame's and draws and
/// presents only when they differ (or when the window asked to be redrawn, see Invalidate).
/// An idle screen then costs the game's update and the comparison, not a redraw.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/display.h"
#include "engine/render/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class WindowDisplay : public Display {
  public:
    /// Opens a resizable window showing a logical screen of width x height pixels, itself about
    /// 960 pixels high (less on a small desktop). Null, with the reason, when SDL cannot.
    static std::unique_ptr<WindowDisplay> Open(const std::string& title, int width, int height,
                                               std::string* error);
    ~WindowDisplay() override;
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    DrawContext BeginDraw() override;
    DrawContext BeginCapture() override;
    void EndDraw() override;
    std::string SavePng(const std::string& path) override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    /// A point in window coordinates (SDL mouse events) as a logical screen pixel. Points in
    /// the letterbox bars fall outside [0, width) x [0, height).
    Vector2 WindowToScreen(int windowX, int windowY) const;
    /// The window's pixels may be gone or its size changed (exposed, resized, shown again): the
    /// next frame is drawn and presented even when it is unchanged.
    void Invalidate() { invalid_ = true; }
    /// The window's drawable size in output pixels (more than its size on high-density screens).
    void OutputSize(int& width, int& height) const;
    /// The logical screen becomes width x height: later frames are drawn and fitted at that
    /// size (the next one in full, whatever it holds).
    void ResizeLogical(int width, int height);
    /// Frames presented and frames left out because nothing changed, since the window opened.
    long presentedFrames() const { return presented_; }
    long skippedFrames() const { return skipped_; }
    /// Switches between the window and desktop-wide full screen.
    void ToggleFullscreen();
    bool fullscreen() const;
    SDL_Window* sdlWindow() const { return window_; }

  private:
    WindowDisplay() = default;
    Letterbox CurrentFit() const;
    int width_ = 0;
    int height_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void ResetPlacement();
    DrawContext PrepareWindowTarget();
    SDL_Texture* frame_ = nullptr;  // made on the first capture
    bool capturing_ = false;
    DrawList recorded_;  // this frame's calls
    DrawList shown_;     // the calls of the frame on screen
    bool invalid_ = true;
    int unchangedFrames_ = 0;
    long presented_ = 0;
    long skipped_ = 0;
};

}  // namespace engine
