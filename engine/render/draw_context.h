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
struct SDL_Surface;

namespace engine {

class Texture;
struct TurnedBlit;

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

/// A frame's draw calls kept instead of drawn, so a window can compare a frame with the one it
/// shows and leave the screen alone when nothing changed. Two lists are the same when they hold
/// the same calls with the same vertices on the same pictures at the same contents. A picture
/// destroyed while a list holds it drops out of that list (and so makes it differ from any
/// later frame), so a list never points at a dead texture.
class DrawList {
  public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void Clear();
    bool empty() const { return calls_.empty(); }
    size_t size() const { return calls_.size(); }
    bool SameAs(const DrawList& other) const;
    /// Exchanges the contents (each list stays registered where it is).
    void Swap(DrawList& other);
    /// Every list lets go of that texture; called just before SDL destroys it.
    static void Forget(SDL_Texture* texture);

  private:
    friend class DrawContext;
    enum class Kind : uint8_t { Triangles, Clear, Fill, Dropped };
    struct Call {
        Kind kind = Kind::Triangles;
        BlendMode blend = BlendMode::Alpha;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;  // the picture's contentVersion when recorded
        uint32_t vertex0 = 0, vertexCount = 0, index0 = 0, indexCount = 0;
        Color color;
        Rect rect;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<TurnedBlit> blits_;  // a batch's pictures, ready to draw (see SetBatch)
};

class DrawContext {
  public:
    /// Draws straight into the renderer, or, given `record`, appends every call to that list
    /// instead (Replay draws them later).
    DrawContext(SDL_Renderer* renderer, int width, int height, DrawList* record = nullptr);

    /// The SDL renderer behind the target, for code that needs SDL directly (text textures).
    /// Whatever a batch holds is drawn first, so SDL's own drawing lands on top of it.
    SDL_Renderer* sdl() const;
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

    /// The pixels a software renderer draws into (a headless frame, a render texture's): turned
    /// pictures are then drawn straight into them, by row spans, instead of by SDL's triangles.
    void SetSoftwareSurface(SDL_Surface* surface) { surface_ = software_ ? surface : nullptr; }
    /// With a software surface: the calls this code draws itself (clears, pictures the span
    /// blitter takes) are collected into `batch` instead of drawn one by one, and drawn in bands
    /// of rows over a few threads as soon as SDL must draw something, sdl() is asked for, or the
    /// display calls DrawBatch. The pixels are the same as drawing each call at once.
    void SetBatch(DrawList* batch) { batch_ = surface_ ? batch : nullptr; }
    /// Draws and empties a batch (after what SDL has queued).
    static void DrawBatch(SDL_Renderer* renderer, SDL_Surface* surface, DrawList& batch);

    /// Draws what a recording context kept, in order, as it would have been drawn then.
    void Replay(const DrawList& list);

    /// Bounds of everything drawn through this context since it was made (render textures
    /// upload only that part).
    const PixelRect& touched() const { return touched_; }

  private:
    void Touch(const std::vector<DrawVertex>& vertices);
    void Submit(SDL_Texture* texture, const DrawVertex* vertices, size_t vertexCount,
                const int* indices, size_t indexCount, BlendMode blend);
    void SubmitClear(Color color);
    void SubmitFill(Rect rect, Color color);
    bool Batch(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
               const std::vector<int>& indices, BlendMode blend, const Texture* owner);
    void FlushBatch() const;
    SDL_Renderer* renderer_;
    DrawList* record_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    DrawList* batch_ = nullptr;
    int width_;
    int height_;
    PixelRect touched_;
    // Only SDL's software rasteriser needs large textured triangles split (see draw_context.cpp).
    bool software_ = true;
};

}  // namespace engine
