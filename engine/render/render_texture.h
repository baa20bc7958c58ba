#pragma once
/// A texture that is drawn into: by a camera (Camera::targetTexture) or by code
/// (Graphics::DrawMeshNow while it is the active target). It draws in software into its own
/// pixel surface, so it works the same with or without a window and its pixels can be read
/// back cheaply; renderers that sample it take a copy of the part that changed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class RenderTexture : public Texture {
  public:
    /// Transparent, width x height pixels (sizes below 1 become 1).
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// The target that code draws into (Graphics::DrawMeshNow, GL::Clear); null: none.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    int width() const override { return width_; }
    int height() const override { return height_; }

    /// Drawing into this texture: draw through the context, then hand it back to EndDraw.
    DrawContext BeginDraw();
    void EndDraw(const DrawContext& context);
    /// Fills every pixel with one colour.
    void Clear(Color color);
    /// Frees the pixels and every renderer's copy; the next use makes them again (transparent).
    void Release();
    bool IsCreated() const { return surface_ != nullptr; }

    std::vector<Color32> GetPixels32() const override;
    /// Direct view of the pixels (valid until the next Release).
    PixelView view() const override;
    uint64_t contentVersion() const override { return version_; }
    /// Pixels touched by the last EndDraw or Clear (top row 0).
    const PixelRect& lastChange() const { return lastChange_; }

    SDL_Texture* sdlTexture(SDL_Renderer* renderer) override;

  private:
    void Create();
    void Changed(const PixelRect& rect);
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t version_ = 1;
    PixelRect lastChange_;
    // Per renderer holding a copy: the part of the pixels it has not seen yet.
    std::vector<std::pair<SDL_Renderer*, PixelRect>> stale_;
    GpuCache gpu_;
};

}  // namespace engine
