/*
 * Turns picture files or raw pixel arrays into textures that code can read and edit, and keeps one
 * SDL copy per renderer in step with them. Loads come in through LoadFromContent; edits go to a
 * bottom-up CPU buffer and widen one pending rectangle, which Apply sends to the existing GPU
 * copies. A copy is created on the first sdlTexture call for its renderer. The CPU buffer of a
 * file picture can be dropped once drawn and is decoded again on demand, so methods that touch
 * pixels call NeedPixels first.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image_io.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Clamps before scaling, so out-of-range colours saturate instead of wrapping in the cast. Halves
// round up: 0.5 gives 127.5, stored as 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Resolves the path before anything else, so a path that is refused reports its reason through
// `error` and no decode is tried.
std::shared_ptr<Texture2D> LoadFromContent(std::string_view path, int maxWidth, int maxHeight,
                                           std::string* error) {
    std::string why;
    auto full = ContentPath::Resolve(path, &why);
    if (!full) {
        if (error) *error = why;
        return nullptr;
    }
    // A picture at its own size may have been decoded ahead (a material's, for the next scene).
    std::optional<DecodedImage> image;
    if (maxWidth <= 0 || maxHeight <= 0) image = Sprite::TakeDecodedAhead(path);
    if (!image) image = DecodeImageFile(*full, maxWidth, maxHeight, error);
    if (!image) return nullptr;
    // Only a picture at its own size can be decoded again the same way.
    if (maxWidth <= 0 || maxHeight <= 0) return Texture2D::FromDecoded(path, std::move(*image));
    // A picture decoded to a size limit gets a name but no source path. ReleaseCpuPixels therefore
    // refuses it: RestorePixels decodes at full size and could not rebuild these pixels.
    auto texture = Texture2D::FromPixels(image->width, image->height, std::move(image->pixels));
    texture->name = std::string(path);
    return texture;
}

}  // namespace

Color32 Color32::From(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

namespace {
// Running total of CPU pixel bytes held by all textures. Whatever changes the size of a `pixels_`
// buffer must adjust it by the same amount: the constructors and RestorePixels add, the destructor
// and ReleaseCpuPixels subtract.
size_t& LiveBytes() {
    static size_t bytes = 0;
    return bytes;
}
}  // namespace

// Sizes below 1 become 1, so there is at least one row and one pixel; view() relies on this when
// it points at row height - 1.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_) {
    LiveBytes() += pixels_.size() * sizeof(Color32);
}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(std::move(pixels)) {
    // Taken, not copied into a zeroed buffer: a level's pictures are megabytes each, and zeroing
    // then freeing one cost its load milliseconds of page faults.
    const size_t count = static_cast<size_t>(width_) * height_;
    // A buffer of the wrong length is replaced whole by default pixels, neither cropped nor
    // padded, because the row arithmetic elsewhere assumes exactly width * height entries.
    if (pixels_.size() != count) pixels_.assign(count, Color32{});
    LiveBytes() += pixels_.size() * sizeof(Color32);
}

Texture2D::~Texture2D() {
    // Subtracts nothing for a released texture, whose buffer is empty and was already taken off
    // the total.
    LiveBytes() -= pixels_.size() * sizeof(Color32);
}

size_t Texture2D::liveBytes() {
    return LiveBytes();
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view path, std::string* error) {
    return LoadFromContent(path, 0, 0, error);
}

std::shared_ptr<Texture2D> Texture2D::LoadSized(std::string_view path, int maxWidth, int maxHeight,
                                                std::string* error) {
    return LoadFromContent(path, maxWidth, maxHeight, error);
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height,
                                                 std::vector<Color32> pixels) {
    return std::make_shared<Texture2D>(width, height, std::move(pixels));
}

// Recording the source path is what makes the texture releasable, and it also makes sdlTexture
// choose a static GPU texture on renderers that are not software.
std::shared_ptr<Texture2D> Texture2D::FromDecoded(std::string_view path, DecodedImage image) {
    auto texture = FromPixels(image.width, image.height, std::move(image.pixels));
    texture->name = std::string(path);
    texture->sourcePath_ = std::string(path);
    return texture;
}

// Called before CPU pixels are read or edited. Setting `cpuNeeded_` bars later releases, which
// keeps edits from being lost to a fresh decode of the file and keeps pointers given out by
// data(), view() or EditPixels from being invalidated by a release.
void Texture2D::NeedPixels() const {
    cpuNeeded_ = true;
    if (released_) RestorePixels();
}

void Texture2D::RestorePixels() const {
    std::string error;
    std::optional<DecodedImage> image;
    if (auto full = ContentPath::Resolve(sourcePath_, &error))
        image = DecodeImageFile(*full, 0, 0, &error);
    // The GPU copies and all index arithmetic use the original size, so a file that now decodes to
    // other dimensions is treated as a failure.
    if (image && (image->width != width_ || image->height != height_))
        error = "'" + sourcePath_ + "' changed size since it was loaded";
    if (image && error.empty())
        pixels_ = std::move(image->pixels);
    else {
        Debug::LogError("Texture2D: cannot decode '" + sourcePath_ +
                        "' again; its pixels read as transparent: " + error);
        // Callers index the buffer straight after this, so a failed decode still has to leave a
        // full-sized one.
        pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
    }
    LiveBytes() += pixels_.size() * sizeof(Color32);
    released_ = false;
}

// Releases only what can be rebuilt and is not in use: the picture has a source file, no code has
// asked for its pixels, no edit is pending, and a GPU copy already exists to draw from. Returns
// false, changing nothing, otherwise.
bool Texture2D::ReleaseCpuPixels() {
    if (released_ || sourcePath_.empty() || cpuNeeded_ || !dirty_.empty() || gpu_.empty())
        return false;
    LiveBytes() -= pixels_.size() * sizeof(Color32);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Color32>().swap(pixels_);
    released_ = true;
    return true;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    NeedPixels();
    return pixels_;
}

const Color32* Texture2D::data() const {
    NeedPixels();
    return pixels_.data();
}

std::vector<Color> Texture2D::GetPixels() const {
    NeedPixels();
    std::vector<Color> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) out[i] = pixels_[i].ToColor();
    return out;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Tested before NeedPixels, so a read outside the picture neither triggers a decode nor bars a
    // later release.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    NeedPixels();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y).ToColor();
}

// Presents the bottom-up buffer as top-down without copying: the view starts at the last stored
// row, which is the top of the picture, and steps back by one width per row.
PixelView Texture2D::view() const {
    NeedPixels();
    return {&pixels_[static_cast<size_t>(height_ - 1) * width_], width_, height_,
            -static_cast<ptrdiff_t>(width_)};
}

// Marks the region before the caller has written to it, so the writes must stay inside `region`
// and come before the next Apply. The returned pointer is the start of the whole buffer, not of
// the region.
Color32* Texture2D::EditPixels(PixelRect region) {
    NeedPixels();
    region = region.Intersect({0, 0, width_, height_});
    if (!region.empty()) MarkDirty(region.x0, region.y0, region.x1, region.y1);
    return pixels_.data();
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D::SetPixels32: expected " + std::to_string(pixels_.size()) +
                        " pixels, got " + std::to_string(pixels.size()));
        return;
    }
    NeedPixels();
    for (int y = 0; y < height_; ++y) MarkRowChanges(y, &pixels[static_cast<size_t>(y) * width_]);
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    std::vector<Color32> converted(pixels.size());
    // Converting first means a float change too small to alter the 8-bit value compares equal
    // later and uploads nothing.
    for (size_t i = 0; i < pixels.size(); ++i) converted[i] = Color32::From(pixels[i]);
    SetPixels32(converted);
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    NeedPixels();
    Color32& slot = pixels_[static_cast<size_t>(y) * width_ + x];
    if (slot == c) return;
    slot = c;
    MarkDirty(x, y, x + 1, y + 1);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight,
                            const std::vector<Color32>& block) {
    if (block.size() < static_cast<size_t>(std::max(0, blockWidth)) * std::max(0, blockHeight))
        return;
    NeedPixels();
    // Clips the block to the picture. With x = -2, blockWidth = 5 and a picture 10 wide, columns 0
    // to 2 are written, and each source row is read from its offset x0 - x = 2.
    const int x0 = std::max(x, 0), x1 = std::min(x + blockWidth, width_);
    const int y0 = std::max(y, 0), y1 = std::min(y + blockHeight, height_);
    for (int row = y0; row < y1 && x0 < x1; ++row)
        MarkSpanChanges(row, x0, x1, &block[static_cast<size_t>(row - y) * blockWidth + (x0 - x)]);
}

// Copies one incoming row and widens the pending rectangle by the span that really changed,
// so rewriting a whole array after a small edit uploads only the edit.
void Texture2D::MarkRowChanges(int y, const Color32* incoming) {
    MarkSpanChanges(y, 0, width_, incoming);
}

void Texture2D::MarkSpanChanges(int y, int x0, int x1, const Color32* incoming) {
    Color32* row = &pixels_[static_cast<size_t>(y) * width_ + x0];
    const int n = x1 - x0;
    // Besides skipping unchanged rows, this guarantees that a differing pixel exists, which is
    // what stops the two scans below inside the span. If pixels 2 and 5 of a row differ, pixels 2
    // to 5 are copied and columns 2 up to but excluding 6 are marked.
    if (std::memcmp(row, incoming, static_cast<size_t>(n) * sizeof(Color32)) == 0) return;
    int first = 0, last = n - 1;
    while (row[first] == incoming[first]) ++first;
    while (row[last] == incoming[last]) --last;
    std::memcpy(row + first, incoming + first,
                static_cast<size_t>(last - first + 1) * sizeof(Color32));
    MarkDirty(x0 + first, y, x0 + last + 1, y + 1);
}

// Takes bottom-up rows and stores them top-down, as SDL counts them: in a picture 4 high, the
// bottom row (0 to 1) becomes 3 to 4. Ends are exclusive.
void Texture2D::MarkDirty(int x0, int y0, int x1, int y1) {
    dirty_ = dirty_.Union({x0, height_ - y1, x1, height_ - y0});
}

// Edits reach existing GPU copies only here. Each renderer's copy gets the rectangle before it is
// cleared, and the version goes up even when no copy exists yet.
void Texture2D::Apply() {
    if (dirty_.empty()) return;
    gpu_.ForEach([this](SDL_Texture* t) { Upload(t, dirty_); });
    dirty_ = {};
    ++version_;
}

// `r` is in SDL's top-down rows, so row s is read from stored row height - 1 - s. The CPU pixels
// must be present, since nothing here restores them.
void Texture2D::Upload(SDL_Texture* texture, const PixelRect& r) {
    SDL_Rect rect{r.x0, r.y0, r.width(), r.height()};
    const size_t rowBytes = static_cast<size_t>(r.width()) * sizeof(Color32);
    int access = SDL_TEXTUREACCESS_STREAMING;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    // SDL can lock only streaming textures, so a static one goes through SDL_UpdateTexture
    // instead.
    if (access == SDL_TEXTUREACCESS_STATIC) {
        // Rows turned top-down once, for the one update call a static texture takes.
        std::vector<Color32> rows(static_cast<size_t>(r.width()) * r.height());
        for (int sdlRow = r.y0; sdlRow < r.y1; ++sdlRow)
            std::memcpy(&rows[static_cast<size_t>(sdlRow - r.y0) * r.width()],
                        &pixels_[static_cast<size_t>(height_ - 1 - sdlRow) * width_ + r.x0],
                        rowBytes);
        if (SDL_UpdateTexture(texture, &rect, rows.data(), static_cast<int>(rowBytes)) != 0)
            Debug::LogError(std::string("Texture2D: cannot update '") + name +
                            "': " + SDL_GetError());
        else
            uploadedBytes_ += rowBytes * r.height();
        return;
    }
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rect, &dst, &pitch) != 0) {
        Debug::LogError(std::string("Texture2D: cannot update '") + name + "': " + SDL_GetError());
        return;
    }
    for (int sdlRow = r.y0; sdlRow < r.y1; ++sdlRow) {
        const Color32* src = &pixels_[static_cast<size_t>(height_ - 1 - sdlRow) * width_ + r.x0];
        // Destination rows advance by SDL's pitch, which may be wider than the row's own bytes.
        std::memcpy(static_cast<uint8_t*>(dst) + static_cast<size_t>(sdlRow - r.y0) * pitch, src,
                    rowBytes);
    }
    SDL_UnlockTexture(texture);
    uploadedBytes_ += rowBytes * r.height();
}

SDL_Texture* Texture2D::sdlTexture(SDL_Renderer* renderer) {
    if (SDL_Texture* t = gpu_.Find(renderer)) return t;
    // Calls RestorePixels rather than NeedPixels: the pixels are wanted only for this upload, so
    // the texture stays eligible for release afterwards.
    if (released_) RestorePixels();  // another renderer's first copy
    // Pictures from files are rarely edited: a static texture spares the CPU-side staging copy
    // that some renderers keep for a streaming one. The software renderer keeps none (its
    // texture is the pixels), and there turned pictures are drawn from a streaming one's pixels
    // in place (span_blit.h).
    SDL_RendererInfo info;
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const int access =
        sourcePath_.empty() || software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width_, height_);
    if (!t) {
        // Creation is tried again on each call, typically once per draw, so the failure is logged
        // only the first time.
        if (!reportedFailure_)
            Debug::LogError(std::string("Texture2D: cannot create '") + name +
                            "': " + SDL_GetError());
        reportedFailure_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        t, filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    {
        platform::TimedSpan span("upload " + name);
        // Sends the whole picture, including edits not yet applied; those stay pending for the
        // copies other renderers hold.
        Upload(t, {0, 0, width_, height_});
    }
    gpu_.Add(renderer, t);
    return t;
}

}  // namespace engine
