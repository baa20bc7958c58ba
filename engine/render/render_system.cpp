/*
 * Draws a frame in two layers, the world through its cameras and then the overlay passes on top,
 * and picks the moments when idle pictures are let go. Window frames and screenshots share the
 * same two steps, DrawWorld then DrawOverlays, and differ only in the display they begin and end.
 * The renderer list is rebuilt from the loaded scenes for each draw, so no renderer pointers are
 * kept between frames. Overlay passes, by contrast, stay registered until removed by id.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_display.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Parents come before their children in the output. An inactive or dying object ends the walk
// there, so its whole subtree is left out.
void CollectFrom(const GameObject& object, std::vector<Renderer*>& out) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled() && !r->IsDestroying())
            out.push_back(r);
    for (const auto& child : object.children()) CollectFrom(*child, out);
}

std::vector<Camera*> CamerasByDepth() {
    auto cameras = World::Get().FindObjectsOfType<Camera>();
    // Cameras of equal depth keep the order the world returned them in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void DrawThrough(const Camera& camera, DrawContext& target,
                 const std::vector<Renderer*>& renderers) {
    // With any other clear flag the target keeps its pixels, so a later camera can draw over an
    // earlier one.
    if (camera.clearFlags == CameraClearFlags::SolidColor) target.Clear(camera.backgroundColor);
    RenderView view;
    view.target = &target;
    view.worldToPixels = camera.WorldToPixels(target.width(), target.height());
    view.pixelsPerUnit = camera.PixelsPerUnit(target.width(), target.height());
    for (Renderer* r : renderers) r->Render(view);
}

// Pictures are large blocks; once a level's are freed the C library may keep the pages for
// itself, so the process would never shrink back. Handing them back keeps memory flat from
// level to level.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem* system = new RenderSystem();  // lives to the end of the process
    return *system;
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
    int id = nextPassId_++;
    // The search finds the first pass with a greater order: with orders 0, 10, 10 present, a new
    // 10 goes last and a new 5 goes between 0 and the first 10.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    passes_.insert(at, Pass{id, order, std::move(pass)});
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    // An unknown id removes nothing, and ids only count up, so a stale one does not hit a newer
    // pass.
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

std::vector<Renderer*> RenderSystem::CollectRenderers() const {
    std::vector<Renderer*> out;
    for (Scene* scene : World::Get().loadedScenes())
        for (const auto& root : scene->roots()) CollectFrom(*root, out);
    // Stability matters here: it keeps the hierarchy order of the walk among equal sortingOrder
    // values.
    std::stable_sort(out.begin(), out.end(),
                     [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void RenderSystem::DrawWorld(DrawContext& context) {
    // Collected once and shared by all cameras, so each one draws the same list.
    auto renderers = CollectRenderers();
    auto cameras = CamerasByDepth();
    bool screenDrawn = false;
    for (Camera* camera : cameras) {
        if (camera->targetTexture) {
            DrawContext target = camera->targetTexture->BeginDraw();
            DrawThrough(*camera, target, renderers);
            camera->targetTexture->EndDraw(target);
        } else {
            DrawThrough(*camera, context, renderers);
            screenDrawn = true;
        }
    }
    // Cameras that draw into textures leave the screen untouched, so without this it would show no
    // defined picture.
    if (!screenDrawn) context.Clear(Color::black());
    // Counts each renderer once, however many cameras drew it.
    lastDrawCount_ = renderers.size();
}

void RenderSystem::DrawOverlays(DrawContext& context) {
    // A pass may add or remove passes; walk a copy.
    auto passes = passes_;
    // Because of the copy, a pass removed during the walk still draws this time, and one added
    // waits for the next draw.
    for (const Pass& p : passes) p.draw(context);
}

void RenderSystem::RenderFrameTo(Display& display) {
    DrawContext context = display.BeginDraw();
    DrawWorld(context);
    DrawOverlays(context);
    display.EndDraw();
}

std::string RenderSystem::Screenshot(const std::string& path) {
    Display* display = presenting_;
    if (!display) {
        // The headless surface is kept between calls and rebuilt only when the logical screen size
        // has changed.
        if (!screenshotSurface_ || screenshotSurface_->width() != Screen::width ||
            screenshotSurface_->height() != Screen::height)
            screenshotSurface_ = std::make_unique<HeadlessDisplay>(Screen::width, Screen::height);
        display = screenshotSurface_.get();
    }
    DrawContext context = display->BeginCapture();
    DrawWorld(context);
    DrawOverlays(context);
    // Read before EndDraw: a window's frame is undefined once presented.
    std::string error = display->SavePng(path);
    display->EndDraw();
    return error;
}

void RenderSystem::EndFrame() {
    if (presenting_) {
        platform::TimedSpan span("draw");
        RenderFrameTo(*presenting_);
    }
    // Without threads, pictures asked for ahead are decoded here, one a frame.
    Sprite::DecodeAheadSlice();
    if (++framesSinceSweep_ >= kSweepFrames) {
        framesSinceSweep_ = 0;
        const size_t dropped = Sprite::SweepIdle();
        // ReleaseDrawnPixels stands first because the || would skip it whenever sprites had been
        // dropped.
        if (Sprite::ReleaseDrawnPixels() > 0 || dropped > 0) ReturnFreedMemory();
    }
}

void RenderSystem::OnSceneLoaded() {
    if (Sprite::PruneCache() > 0) ReturnFreedMemory();
    // Restarts the count, so the next sweep comes a full 50 frames after the load.
    framesSinceSweep_ = 0;
}

// The overlay passes, the presenting display and the screenshot surface are left as they are.
void RenderSystem::OnReset() {
    lastDrawCount_ = 0;
    RenderTexture::SetActive(nullptr);
    Graphics::SetCurrentMaterial(nullptr);
    // Games change shared materials at run time; a fresh world starts from the files again.
    Material::ClearCache();
    AnimatorController::ClearCache();
}

}  // namespace engine
