#pragma once
/// A frame's drawing target: the renderer and the size of the logical screen (or of a render
/// texture) that positions are given in. Everything that draws, the world renderers and the
/// interface alike, goes through this one type, so the same code fills a window, the headless
/// surface and a render texture.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

/// How drawn triangles combine with what is already there.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

/// One triangle corner: a position in target pixels (origin top-left, y down), a colour that
/// multiplies the texture, and a texture coordinate ((0, 0) is the texture's top-left).
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

/// An integer pixel rectangle [x0, x1) x [y0, y1); empty when either side is not positive.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr bool operator==(const PixelRect&) const = default;
    /// The smallest rectangle holding both (an empty side is ignored).
    PixelRect Union(const PixelRect& o) const;
    PixelRect Intersect(const PixelRect& o) const;
};

class DrawContext {
  public:
    DrawContext(SDL_Renderer* renderer, int width, int height);

    /// The SDL renderer behind the target, for code that needs SDL directly (text textures).
    SDL_Renderer* sdl() const { return renderer_; }
    /// Size of the target in the pixels that positions use (the logical screen for a display).
    int width() const { return width_; }
    int height() const { return height_; }

    /// Draws indexed triangles (three indices each). A null texture draws flat colours.
    void DrawTriangles(Texture* texture, const std::vector<DrawVertex>& vertices,
                       const std::vector<int>& indices, BlendMode blend = BlendMode::Alpha);
    /// The same with a texture that SDL already holds (text rendered by the interface).
    void DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                       const std::vector<int>& indices, BlendMode blend = BlendMode::Alpha);
    /// Fills the whole target (a display: the logical screen) with one colour, replacing what was
    /// there.
    void Clear(Color color);
    /// Fills a rectangle given in target pixels (origin top-left), blending by alpha.
    void FillRect(Rect rect, Color color);

    /// Bounds of everything drawn through this context since it was made (render textures
    /// upload only that part).
    const PixelRect& touched() const { return touched_; }

  private:
    void Touch(const std::vector<DrawVertex>& vertices);
    SDL_Renderer* renderer_;
    int width_;
    int height_;
    PixelRect touched_;
    // Only SDL's software rasteriser needs large textured triangles split (see draw_context.cpp).
    bool software_ = true;
};

}  // namespace engine
