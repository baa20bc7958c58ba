#pragma once
/// Drawing of the frame. Each drawn frame: every camera (by depth) clears to its background and
/// draws the live, active-and-enabled renderers sorted by sortingOrder, ties in hierarchy order
/// (depth first, kept objects before the active scene's); then the overlay passes (the
/// interface) by increasing order.
///
/// In a window a frame is drawn at the end of every engine frame. Headless, nothing is drawn
/// unless asked: RenderFrameTo(display) or Screenshot(path).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/display.h"

namespace engine {

class Camera;
class HeadlessDisplay;
class Renderer;

class RenderSystem : public EngineSystem {
  public:
    using OverlayPass = std::function<void(DrawContext&)>;

    static RenderSystem& Get();

    /// Adds a pass drawn after the world, lower orders first (equal orders by addition).
    /// Returns an id for RemoveOverlayPass. Passes survive engine resets.
    int AddOverlayPass(int order, OverlayPass pass);
    void RemoveOverlayPass(int id);

    /// The display drawn at the end of every frame (the window); null stops that.
    void SetPresentingDisplay(Display* display) { presenting_ = display; }
    Display* presentingDisplay() const { return presenting_; }

    /// Draws the current state into `display` now.
    void RenderFrameTo(Display& display);
    /// Draws the current state and writes it as PNG: through the window when there is one,
    /// else through a headless surface of the logical screen size. "" or what went wrong.
    std::string Screenshot(const std::string& path);

    /// The renderers of the last drawn frame, in drawing order (for tests and tools).
    std::vector<Renderer*> CollectRenderers() const;
    /// Renderers drawn in the last frame.
    size_t lastDrawCount() const { return lastDrawCount_; }

    void EndFrame() override;
    void OnReset() override;
    /// A level or menu has replaced the last one: the sprites only it used are let go.
    void OnSceneLoaded() override;

  private:
    RenderSystem();
    ~RenderSystem() override;
    void DrawWorld(DrawContext& context);
    void DrawOverlays(DrawContext& context);

    struct Pass {
        int id;
        int order;
        OverlayPass draw;
    };
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    Display* presenting_ = nullptr;
    std::unique_ptr<HeadlessDisplay> screenshotSurface_;
    size_t lastDrawCount_ = 0;
    // Pictures nothing has held for two sweeps this far apart are let go (1 to 2 s later).
    static constexpr int kSweepFrames = 50;
    int framesSinceSweep_ = 0;
};

}  // namespace engine
