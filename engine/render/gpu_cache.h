#pragma once
/// The copies of one picture that renderers hold. A picture may be drawn by several renderers
/// (the window, the headless surface, a render texture's own renderer); each keeps its own SDL
/// texture. Displays call ForgetRenderer before they destroy their renderer, so no copy ever
/// outlives the renderer that made it.

#include <cstddef>
#include <functional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GpuCache {
  public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    /// The copy held by that renderer, or null.
    SDL_Texture* Find(SDL_Renderer* renderer) const;
    void Add(SDL_Renderer* renderer, SDL_Texture* texture);
    /// No renderer holds a copy.
    bool empty() const { return entries_.empty(); }
    /// Calls fn for every copy (Apply uploads into each).
    void ForEach(const std::function<void(SDL_Texture*)>& fn) const;
    /// Destroys every copy.
    void Clear();

    /// Drops every picture's copy on that renderer; call before SDL_DestroyRenderer.
    static void ForgetRenderer(SDL_Renderer* renderer);
    /// Bytes of pixels that renderers hold for every live cache (4 a pixel).
    static size_t liveBytes();

  private:
    struct Entry {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        size_t bytes;
    };
    void Forget(SDL_Renderer* renderer);
    std::vector<Entry> entries_;
};

}  // namespace engine
