#pragma once
/// Pictures the renderers sample. A Texture2D keeps its pixels in memory, so code can read and
/// edit them without any renderer (the eraser does, headless tests do); Apply() hands the
/// changed part to every renderer that already holds a copy, and a renderer that draws the
/// texture for the first time takes a full copy then.
///
/// A picture loaded from a file that no code has read or edited can let go of its pixels once
/// a renderer holds its copy (ReleaseCpuPixels): most level art is only ever drawn. Reading or
/// editing it afterwards decodes the file again, and from then on it keeps its pixels.
///
/// Pixel coordinates follow the engine's rectangles: (0, 0) is the bottom-left pixel, and
/// arrays are row by row from the bottom row (pixel (x, y) at index x + y * width).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_context.h"
#include "engine/render/gpu_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct DecodedImage;

/// A pixel with 8-bit channels, laid out r, g, b, a in memory.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    /// Rounds each channel of a [0, 1] colour to 0-255 (clamped).
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

/// Read-only view of a picture's pixels, addressed from the top row (whatever the storage).
struct PixelView {
    const Color32* data = nullptr;  // the top row
    int width = 0;
    int height = 0;
    ptrdiff_t stride =
        0;  // pixels from one row to the one below it (negative when stored bottom-up)
    Color32 at(int x, int yFromTop) const { return data[yFromTop * stride + x]; }
};

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// Anything a sprite, a material or a renderer can sample: a Texture2D or a RenderTexture.
class Texture {
  public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// The texture on that renderer, made or brought up to date on first use. Null when it
    /// cannot be made (the reason goes to the debug log once).
    virtual SDL_Texture* sdlTexture(SDL_Renderer* renderer) = 0;
    /// Pixels as the CPU sees them, bottom row first; render textures read theirs back.
    virtual std::vector<Color32> GetPixels32() const = 0;
    /// The pixels as the CPU sees them now (render textures: what was drawn so far).
    virtual PixelView view() const = 0;
    /// Grows by one each time the visible pixels change (derived pictures key their caches on it).
    virtual uint64_t contentVersion() const = 0;

    /// Read when a renderer first takes its copy.
    FilterMode filterMode = FilterMode::Bilinear;
    /// Kept for data and code that samples pixels itself; SDL always draws clamped.
    WrapMode wrapMode = WrapMode::Clamp;
    /// The content path it came from, or a name given by code.
    std::string name;
};

class Texture2D : public Texture {
  public:
    /// A transparent texture of that size (sizes below 1 become 1).
    Texture2D(int width, int height);
    /// A texture that takes these pixels (bottom row first) when they are width * height of
    /// them, else starts transparent.
    Texture2D(int width, int height, std::vector<Color32> pixels);
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;
    /// Bytes of pixels that every live Texture2D keeps in memory (renderers' copies apart).
    static size_t liveBytes();

    /// Loads a PNG or SVG from a content path ("art/level1/tree.svg"); an SVG at its own size.
    static std::shared_ptr<Texture2D> Load(std::string_view path, std::string* error = nullptr);
    /// Loads an SVG fitted inside maxWidth x maxHeight, keeping its proportions.
    static std::shared_ptr<Texture2D> LoadSized(std::string_view path, int maxWidth, int maxHeight,
                                                std::string* error = nullptr);
    /// A texture holding these pixels (bottom row first; must hold width * height entries).
    static std::shared_ptr<Texture2D> FromPixels(int width, int height,
                                                 std::vector<Color32> pixels);
    /// A texture of a picture decoded from content `path` (at its own size, as Load does),
    /// which it may decode again after letting go of its pixels.
    static std::shared_ptr<Texture2D> FromDecoded(std::string_view path, DecodedImage image);

    int width() const override { return width_; }
    int height() const override { return height_; }

    std::vector<Color32> GetPixels32() const override;
    std::vector<Color> GetPixels() const;
    Color32 GetPixel32(int x, int y) const;
    /// Transparent black outside the texture.
    Color GetPixel(int x, int y) const;
    /// Read-only view of the pixel array (bottom row first).
    const Color32* data() const;
    PixelView view() const override;
    /// Direct writing of a region (x, y from the bottom-left, exclusive ends, clipped): marks it
    /// changed for the next Apply and returns the pixel array (bottom row first) to write into.
    Color32* EditPixels(PixelRect region);

    /// Replaces every pixel; only rows that really change are marked for the next Apply.
    void SetPixels32(const std::vector<Color32>& pixels);
    void SetPixels(const std::vector<Color>& pixels);
    /// Pixels outside the texture are ignored.
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    /// Fills a block (x, y from the bottom-left, clipped to the texture).
    void SetPixels32(int x, int y, int blockWidth, int blockHeight,
                     const std::vector<Color32>& block);

    /// Makes the edits since the last Apply visible: uploads the changed rectangle to every
    /// renderer that holds this texture.
    void Apply();
    /// The rectangle edited since the last Apply, in SDL's rows (top row 0).
    const PixelRect& pendingRect() const { return dirty_; }
    /// Bytes copied into renderer textures so far (full copies included).
    size_t uploadedBytes() const { return uploadedBytes_; }
    uint64_t contentVersion() const override { return version_; }

    SDL_Texture* sdlTexture(SDL_Renderer* renderer) override;

    /// Frees the CPU pixels when the picture came from a file, a renderer holds its copy, no
    /// edit waits for Apply and no code has read or edited its pixels. True when they went.
    bool ReleaseCpuPixels();
    /// False after ReleaseCpuPixels until something needs the pixels again.
    bool holdsCpuPixels() const { return !released_; }

  private:
    /// Code reads or edits the pixels: they come back if they were let go, and stay.
    void NeedPixels() const;
    /// Decodes the source file again after a release (transparent, with an error, if it fails).
    void RestorePixels() const;
    void MarkDirty(int x, int y0, int x1, int y1);
    void MarkRowChanges(int y, const Color32* incoming);
    /// The same for the span [x0, x1) of row y.
    void MarkSpanChanges(int y, int x0, int x1, const Color32* incoming);
    void Upload(SDL_Texture* texture, const PixelRect& sdlRect);
    int width_;
    int height_;
    mutable std::vector<Color32> pixels_;
    std::string sourcePath_;  // content path to decode again; "" for pictures made in code
    mutable bool released_ = false;
    mutable bool cpuNeeded_ = false;
    PixelRect dirty_;  // top-down rows, as the renderer's copy is laid out
    size_t uploadedBytes_ = 0;
    uint64_t version_ = 1;
    bool reportedFailure_ = false;
    GpuCache gpu_;
};

}  // namespace engine
