#pragma once
/// A sprite: a rectangle of a texture placed in world units. Sprites loaded by content path
/// ("art/level1/tree.svg") cover the whole picture, pivot at its centre, 100 pixels per world
/// unit, and are shared through one process-wide cache.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
  public:
    /// A sprite over `rect` of `texture` (texture pixels, origin bottom-left). `pivot` is
    /// normalised within the rectangle: (0.5, 0.5) is its centre, (0, 0) its bottom-left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    /// The cached sprite of a content path; null (with the reason) when it does not load.
    static std::shared_ptr<Sprite> Load(std::string_view path, std::string* error = nullptr);
    /// Forgets every cached sprite, every failed path and every decode ahead (textures live on
    /// while something still uses them). Cached sprites share their texture: copy it before editing
    /// pixels.
    static void ClearCache();
    /// At a scene load: forgets the cached sprites that nothing else holds any more (what the
    /// previous scene used goes, what the new one holds stays), the failed paths, and the
    /// decodes ahead asked for before the scene that just ended (those asked for while it showed
    /// stay for the new scene to take). Returns how many sprites went.
    static size_t PruneCache();
    /// Forgets the cached sprites that nothing else held at this sweep nor at the one before:
    /// levels that follow each other in one scene let go of each other's pictures this way.
    /// Decodes ahead asked for before the last hand-over (a scene load, SceneContentReplaced) go
    /// too. Returns how many sprites went.
    static size_t SweepIdle();
    /// When the scene showing puts something new of its own in place of what it showed (the
    /// game scene's next level), which is a hand-over as a scene load is: what was asked for ahead
    /// until now stays until the next sweep for the new content to take, then goes unless asked
    /// for again, and cached pictures asked for ahead are left to the sweeps once nothing holds
    /// them. Without it, what each of the levels that follow each other in one scene asked for
    /// would stay until the scene ends.
    static void SceneContentReplaced();
    /// Sprites in the cache now.
    static size_t cachedCount();
    /// Starts decoding these content paths off the main thread (where the platform has threads;
    /// else one a frame, see SetDecodeAheadInFrames),
    /// so that a later Load of one of them only turns its pixels into a texture: the next
    /// level's art while the win screen shows. Paths already cached, failed or on their way
    /// are skipped (one cached or on its way counts as asked for again: it stays until the first
    /// sweep after the next hand-over, a scene load or SceneContentReplaced, even if nothing
    /// holds it); so are paths that are
    /// not allowed. Pictures decoded ahead hold at most a fixed budget of bytes (what their
    /// headers claim): the paths past it are skipped, so list the likeliest first. Returns how
    /// many were started. HUNCH_PREFETCH=0 in the environment turns it off (to measure loads
    /// without it).
    static size_t Prefetch(const std::vector<std::string>& paths);
    /// How many threads decode ahead (0: the game's own choice; for measurements).
    static void SetDecodeThreads(size_t count);
    /// Where the platform has no threads (the browser), pictures asked for ahead are decoded on
    /// the main thread, one a frame (DecodeAheadSlice), so that no single frame rasterises a
    /// level's art. This turns that way on or off where there are threads too (tests, and
    /// HUNCH_DECODE_AHEAD=frames for measurements); what was asked for ahead is dropped.
    static void SetDecodeAheadInFrames(bool inFrames);
    /// A frame's slice of decoding ahead: the next picture waiting for one, on the calling
    /// thread. False when none waits (always with decoding on workers).
    static bool DecodeAheadSlice();
    /// Whether a Load of `path` now would not decode it on the main thread: it is cached, or
    /// decoded or being decoded ahead (in frames' slices: decoded).
    static bool IsReady(std::string_view path);
    /// The content paths of pictures ("art/....svg" or ".png") that a content file's text
    /// names, each once, in the order they first appear.
    static std::vector<std::string> PicturesNamedIn(std::string_view text);
    /// The pictures of a scene or template (its JSON text) that show as soon as it opens: those
    /// named by objects that start active and whose parents do too, each once, in the order they
    /// appear. Pictures of popups that start hidden are left out. Text that is not JSON gives none.
    static std::vector<std::string> PicturesShownIn(std::string_view json);
    /// Prefetch of the pictures a scene shows as it opens ("scenes/Menu1.json"); 0 when it cannot
    /// be read. A scene the player may go to next is decoded ahead this way while another shows.
    static size_t PrefetchShownPicturesOf(std::string_view contentFile);
    /// Prefetch of every picture a content file (a level template, "Levels/Level12.json")
    /// names, and with `materialsToo` of every picture the materials it names
    /// ("materials/....json") name; 0 when it cannot be read.
    static size_t PrefetchPicturesOf(std::string_view contentFile, bool materialsToo = false);
    /// The pixels of `path` decoded ahead, if they were asked for and decoded; for textures
    /// loaded other than through Load (a material's). A failed decode gives nothing, and is
    /// decoded again on load to say why.
    static std::optional<DecodedImage> TakeDecodedAhead(std::string_view path);
    /// Pictures decoded or being decoded ahead that no Load has taken yet.
    static size_t prefetchedCount();
    /// Waits until every decode ahead is done (its pictures stay for Load to take).
    static void WaitForPrefetch();
    /// Waits for every decode ahead and drops what no Load took.
    static void DropPrefetched();
    /// Lets go of the CPU pixels of cached pictures that renderers hold and no code reads
    /// (Texture2D::ReleaseCpuPixels). Returns the bytes freed.
    static size_t ReleaseDrawnPixels();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The texture when it keeps editable pixels (null for a render texture).
    Texture2D* texture2D() const;
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    /// The sprite's area in its object's local space (world units, pivot at the origin).
    Rect localBounds() const;
    /// The content path it was loaded from, else "".
    const std::string& path() const { return path_; }

    /// Texture coordinates of the rectangle's corners in SDL's convention (top-left origin):
    /// left, top, right, bottom.
    void UvCorners(float& u0, float& v0, float& u1, float& v1) const;

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
    std::string path_;
};

}  // namespace engine
