#include "engine/render/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <unordered_map>

#include "engine/render/band_workers.h"
#include "engine/render/span_blit.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// One conversion buffer for the process: drawing happens on the main thread only.
std::vector<SDL_Vertex>& Scratch() {
    static std::vector<SDL_Vertex> scratch;
    return scratch;
}

// The software rasteriser maps texture coordinates with limited precision: across a triangle
// hundreds of pixels wide the texture visibly shears along the diagonal. Splitting large
// textured triangles keeps every piece small enough to map exactly.
constexpr float kMaxTexturedEdge = 96.0f;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

float LongestEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    return std::max({len(a, b), len(b, c), len(c, a)});
}

void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth,
                 std::vector<SDL_Vertex>& out) {
    if (depth > 0 && LongestEdge(a, b, c) > kMaxTexturedEdge) {
        SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
        AddTriangle(a, ab, ca, depth - 1, out);
        AddTriangle(ab, b, bc, depth - 1, out);
        AddTriangle(ca, bc, c, depth - 1, out);
        AddTriangle(ab, bc, ca, depth - 1, out);
        return;
    }
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Untextured upright rectangles in one opaque colour (the paint reveal's brush squares) filled
/// straight into the software surface, as SDL's software renderer itself fills them: it takes
/// two triangles that make an upright rectangle for a filled rectangle, cut to whole pixels
/// (left and top toward zero, width and height toward zero but at least one pixel). Each
/// rectangle must come as four corners (bottom-left, bottom-right, top-left, top-right, y down)
/// and the triangles (0, 1, 2) and (1, 3, 2) of them, the way SDL recognises; anything else gives
/// false, having drawn nothing, and goes to SDL.
bool FillUprightRects(SDL_Renderer* renderer, SDL_Surface* surface,
                      const std::vector<SDL_Vertex>& v, std::span<const int> idx, BlendMode blend) {
    if (v.empty() || v.size() % 4 != 0 || idx.size() != v.size() / 4 * 6 ||
        surface->format->BytesPerPixel != 4)
        return false;
    if (blend != BlendMode::Alpha && blend != BlendMode::Opaque) return false;
    const SDL_Color color = v[0].color;
    if (color.a != 255) return false;
    // SDL scales and offsets positions by the renderer's scale and viewport: only the plain case.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0) return false;
    static std::vector<SDL_Rect> rects;  // main thread only, like Scratch()
    rects.clear();
    for (size_t q = 0; q < v.size(); q += 4) {
        const int b = static_cast<int>(q);
        const int expected[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
        for (int k = 0; k < 6; ++k)
            if (idx[q / 4 * 6 + k] != expected[k]) return false;
        for (size_t k = q; k < q + 4; ++k)
            if (!SameColor(v[k].color, color)) return false;
        const SDL_FPoint bl = v[q].position, br = v[q + 1].position, tl = v[q + 2].position,
                         tr = v[q + 3].position;
        if (bl.x != tl.x || br.x != tr.x || bl.y != br.y || tl.y != tr.y) return false;
        if (!(br.x > bl.x) || !(bl.y > tl.y)) return false;
        const float width = br.x - bl.x, height = bl.y - tl.y;
        rects.push_back({static_cast<int>(tl.x), static_cast<int>(tl.y),
                         std::max(static_cast<int>(width), 1),
                         std::max(static_cast<int>(height), 1)});
    }
    SDL_RenderFlush(renderer);
    SDL_Rect clip{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
    const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
    for (const SDL_Rect& r : rects) {
        SDL_Rect fill;
        if (SDL_IntersectRect(&r, &clip, &fill)) SDL_FillRect(surface, &fill, pixel);
    }
    return true;
}

/// An unrotated textured rectangle (the common sprite and image case) goes through the exact
/// scaled copy instead of the triangle rasteriser. False when the quad is anything else.
// The texture's pixels between the texture coordinates (u0, t0) and (u1, t1); false when the
// texture cannot be asked its size or the rectangle is empty.
bool SourceRect(SDL_Texture* texture, float u0, float t0, float u1, float t1, SDL_Rect& src) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
           static_cast<int>(std::lround((u1 - u0) * tw)),
           static_cast<int>(std::lround((t1 - t0) * th))};
    return src.w > 0 && src.h > 0;
}

// The box and texture rectangle of an unrotated, unmirrored textured quad in one colour.
bool AxisAligned(const std::vector<SDL_Vertex>& v, std::span<const int> idx, float& x0, float& y0,
                 float& x1, float& y1, float& u0, float& t0, float& u1, float& t1) {
    if (v.size() != 4 || idx.size() != 6) return false;
    x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    u0 = v[0].tex_coord.x, u1 = u0, t0 = v[0].tex_coord.y, t1 = t0;
    for (const auto& p : v) {
        if (!SameColor(p.color, v[0].color)) return false;
        x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
        u0 = std::min(u0, p.tex_coord.x), u1 = std::max(u1, p.tex_coord.x);
        t0 = std::min(t0, p.tex_coord.y), t1 = std::max(t1, p.tex_coord.y);
    }
    // Every corner must sit on the box with its matching texture corner (no rotation, no flip).
    for (const auto& p : v) {
        bool left = p.position.x == x0, top = p.position.y == y0;
        if (!left && p.position.x != x1) return false;
        if (!top && p.position.y != y1) return false;
        if (p.tex_coord.x != (left ? u0 : u1) || p.tex_coord.y != (top ? t0 : t1)) return false;
    }
    return true;
}

bool CopyAxisAlignedQuad(SDL_Renderer* renderer, SDL_Texture* texture,
                         const std::vector<SDL_Vertex>& v, std::span<const int> idx) {
    float x0, y0, x1, y1, u0, t0, u1, t1;
    if (!AxisAligned(v, idx, x0, y0, x1, y1, u0, t0, u1, t1)) return false;
    SDL_Rect src;
    if (!SourceRect(texture, u0, t0, u1, t1, src)) return false;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(texture, v[0].color.a);
    SDL_RenderCopyF(renderer, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

/// A rotated or mirrored textured rectangle in one colour (a turned sprite): its corners by where
/// they sample the picture, and the part of the picture it shows.
struct TurnedRect {
    const SDL_Vertex* corner[4] = {};  // top-left, top-right, bottom-left, bottom-right
    float u0 = 0, t0 = 0, u1 = 0, t1 = 0;
    SDL_FPoint origin() const { return corner[0]->position; }
    SDL_FPoint across() const {
        return {corner[1]->position.x - origin().x, corner[1]->position.y - origin().y};
    }
    SDL_FPoint down() const {
        return {corner[2]->position.x - origin().x, corner[2]->position.y - origin().y};
    }
};

/// False when the quad is anything else (skewed, several colours, not a picture's rectangle).
bool FindTurnedRect(const std::vector<SDL_Vertex>& v, std::span<const int> idx, TurnedRect& r) {
    if (v.size() != 4 || idx.size() != 6) return false;
    r.u0 = r.u1 = v[0].tex_coord.x;
    r.t0 = r.t1 = v[0].tex_coord.y;
    for (const auto& p : v) {
        if (!SameColor(p.color, v[0].color)) return false;
        r.u0 = std::min(r.u0, p.tex_coord.x), r.u1 = std::max(r.u1, p.tex_coord.x);
        r.t0 = std::min(r.t0, p.tex_coord.y), r.t1 = std::max(r.t1, p.tex_coord.y);
    }
    for (const auto& p : v) {
        const bool left = p.tex_coord.x == r.u0, top = p.tex_coord.y == r.t0;
        if ((!left && p.tex_coord.x != r.u1) || (!top && p.tex_coord.y != r.t1)) return false;
        const SDL_Vertex*& slot = r.corner[(top ? 0 : 2) + (left ? 0 : 1)];
        if (slot) return false;
        slot = &p;
    }
    // Two triangles over all four corners, split along a diagonal.
    int uses[4] = {};
    for (int i : idx) {
        if (i < 0 || i > 3) return false;
        ++uses[i];
    }
    auto at = [&](int c) { return static_cast<int>(r.corner[c] - v.data()); };
    const int tl = at(0), tr = at(1), bl = at(2), br = at(3);
    const bool splitTlBr = uses[tl] == 2 && uses[br] == 2 && uses[tr] == 1 && uses[bl] == 1;
    const bool splitTrBl = uses[tr] == 2 && uses[bl] == 2 && uses[tl] == 1 && uses[br] == 1;
    if (!splitTlBr && !splitTrBl) return false;
    const SDL_FPoint o = r.origin(), e = r.across(), f = r.down();
    const float w = std::hypot(e.x, e.y), h = std::hypot(f.x, f.y);
    if (w < 1e-3f || h < 1e-3f) return false;
    // A rectangle: square corners, the fourth where both sides meet.
    if (std::fabs(e.x * f.x + e.y * f.y) > 1e-3f * w * h) return false;
    return std::hypot(o.x + e.x + f.x - r.corner[3]->position.x,
                      o.y + e.y + f.y - r.corner[3]->position.y) <= 0.01f;
}

/// A turned rectangle through SDL's rotated copy, one textured quad for a GPU renderer. (SDL's
/// software renderer rotates a whole copy of the picture for each call, slower than its split
/// triangles: there the span blitter draws it.)
bool CopyRotatedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& v,
                     std::span<const int> idx) {
    TurnedRect r;
    if (!FindTurnedRect(v, idx, r)) return false;
    SDL_Rect src;
    if (!SourceRect(texture, r.u0, r.t0, r.u1, r.t1, src)) return false;
    const SDL_FPoint o = r.origin(), e = r.across(), f = r.down();
    const float w = std::hypot(e.x, e.y), h = std::hypot(f.x, f.y);
    // Pixels run y down: an unmirrored picture has its left side a quarter turn clockwise from
    // its top side.
    const bool mirrored = e.x * f.y - e.y * f.x < 0;
    const double degrees = std::atan2(e.y, e.x) * 180.0 / 3.14159265358979323846;
    const float cx = o.x + (e.x + f.x) / 2, cy = o.y + (e.y + f.y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(texture, v[0].color.a);
    SDL_RenderCopyExF(renderer, texture, &src, &dst, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

/// Any picture rectangle (upright, turned or mirrored) on the software renderer: straight into
/// its pixels by spans, after what SDL still holds.
bool BlitRotatedQuad(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture,
                     const std::vector<SDL_Vertex>& v, std::span<const int> idx, BlendMode blend) {
    TurnedRect r;
    if (!FindTurnedRect(v, idx, r)) return false;
    SDL_Rect src;
    if (!SourceRect(texture, r.u0, r.t0, r.u1, r.t1, src)) return false;
    SDL_RenderFlush(renderer);
    SDL_Rect clip{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
    return BlitTurnedQuad(surface, clip, texture, src, {r.origin(), r.across(), r.down()},
                          v[0].color, blend);
}

// Each drawn picture's alpha ranges, found once for each version of its contents.
struct KnownAlpha {
    uint64_t version = 0;
    std::shared_ptr<const AlphaRows> rows;
};

std::unordered_map<SDL_Texture*, KnownAlpha>& AlphaCache() {
    static auto* cache = new std::unordered_map<SDL_Texture*, KnownAlpha>();  // to the end
    return *cache;
}

std::shared_ptr<const AlphaRows> AlphaRowsOf(SDL_Texture* texture, uint64_t version,
                                             const TurnedBlit& blit) {
    KnownAlpha& known = AlphaCache()[texture];
    if (!known.rows || known.version != version) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
        known.rows = FindAlphaRows(blit.pixels, blit.pitch, w, h);
        known.version = version;
    }
    return known.rows;
}

// The lists alive now, so a texture about to be destroyed can be taken out of each.
std::vector<DrawList*>& LiveLists() {
    static auto* lists = new std::vector<DrawList*>();  // lives to the end of the process
    return *lists;
}

}  // namespace

DrawList::DrawList() {
    LiveLists().push_back(this);
}

DrawList::~DrawList() {
    std::erase(LiveLists(), this);
}

void DrawList::Clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    blits_.clear();
}

bool DrawList::SameAs(const DrawList& other) const {
    static_assert(sizeof(DrawVertex) == 8 * sizeof(float), "vertices compare as plain bytes");
    return calls_ == other.calls_ && indices_ == other.indices_ &&
           vertices_.size() == other.vertices_.size() &&
           (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                             vertices_.size() * sizeof(DrawVertex)) == 0);
}

void DrawList::Swap(DrawList& other) {
    calls_.swap(other.calls_);
    vertices_.swap(other.vertices_);
    indices_.swap(other.indices_);
    blits_.swap(other.blits_);
}

void DrawList::Forget(SDL_Texture* texture) {
    if (!texture) return;
    AlphaCache().erase(texture);
    for (DrawList* list : LiveLists())
        for (Call& call : list->calls_)
            if (call.texture == texture) {
                call.kind = Kind::Dropped;
                call.texture = nullptr;
            }
}

DrawContext::DrawContext(SDL_Renderer* renderer, int width, int height, DrawList* record)
    : renderer_(renderer), record_(record), width_(width), height_(height) {
    SDL_RendererInfo info;
    software_ = !renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

PixelRect PixelRect::Union(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
}

void DrawContext::DrawTriangles(Texture* texture, const std::vector<DrawVertex>& vertices,
                                const std::vector<int>& indices, BlendMode blend) {
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture(renderer_) : nullptr;
    if (texture && !sdlTexture) return;
    if (record_ && texture && !indices.empty() && !vertices.empty()) {
        DrawTriangles(sdlTexture, vertices, indices, blend);
        // Edits written into the same texture change what the call shows.
        record_->calls_.back().version = texture->contentVersion();
        return;
    }
    if (!record_ && texture && !indices.empty() && !vertices.empty() &&
        Batch(sdlTexture, vertices, indices, blend, texture)) {
        Touch(vertices);
        return;
    }
    DrawTriangles(sdlTexture, vertices, indices, blend);
}

void DrawContext::DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                                const std::vector<int>& indices, BlendMode blend) {
    if (indices.empty() || vertices.empty()) return;
    if (record_) {
        DrawList::Call call;
        call.kind = DrawList::Kind::Triangles;
        call.blend = blend;
        call.texture = texture;
        call.vertex0 = static_cast<uint32_t>(record_->vertices_.size());
        call.vertexCount = static_cast<uint32_t>(vertices.size());
        call.index0 = static_cast<uint32_t>(record_->indices_.size());
        call.indexCount = static_cast<uint32_t>(indices.size());
        record_->calls_.push_back(call);
        record_->vertices_.insert(record_->vertices_.end(), vertices.begin(), vertices.end());
        record_->indices_.insert(record_->indices_.end(), indices.begin(), indices.end());
    } else if (!Batch(texture, vertices, indices, blend, nullptr)) {
        FlushBatch();
        Submit(texture, vertices.data(), vertices.size(), indices.data(), indices.size(), blend);
    }
    Touch(vertices);
}

void DrawContext::Submit(SDL_Texture* texture, const DrawVertex* vertices, size_t vertexCount,
                         const int* indexData, size_t indexCount, BlendMode blend) {
    auto& out = Scratch();
    out.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const DrawVertex& v = vertices[i];
        out[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    std::span<const int> indices(indexData, indexCount);
    if (texture)
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    // SDL blends untextured geometry by the renderer's draw mode, textured by the texture's.
    // In software, upright pictures go by spans too: SDL's scaled copy blends through a fresh
    // scratch surface for each call, several times slower.
    if (texture && surface_ && BlitRotatedQuad(renderer_, surface_, texture, out, indices, blend)) {
        // drawn by spans
    } else if (texture && CopyAxisAlignedQuad(renderer_, texture, out, indices)) {
        // drawn exactly
    } else if (texture && !software_ && CopyRotatedQuad(renderer_, texture, out, indices)) {
        // drawn in one pass
    } else if (texture && !software_) {
        SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()),
                           indices.data(), static_cast<int>(indices.size()));
    } else if (texture) {
        static std::vector<SDL_Vertex> split;  // main thread only, like Scratch()
        split.clear();
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            AddTriangle(out[indices[i]], out[indices[i + 1]], out[indices[i + 2]], 5, split);
        SDL_RenderGeometry(renderer_, texture, split.data(), static_cast<int>(split.size()),
                           nullptr, 0);
    } else if (surface_ && FillUprightRects(renderer_, surface_, out, indices, blend)) {
        // filled by rows
    } else {
        SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}

void DrawContext::Clear(Color color) {
    if (record_) {
        DrawList::Call call;
        call.kind = DrawList::Kind::Clear;
        call.color = color;
        record_->calls_.push_back(call);
    } else if (batch_) {
        DrawList::Call call;
        call.kind = DrawList::Kind::Clear;
        call.color = color;
        batch_->calls_.push_back(call);
    } else {
        SubmitClear(color);
    }
    touched_ = {0, 0, width_, height_};
}

void DrawContext::SubmitClear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // A fill rather than SDL_RenderClear: the clear ignores the viewport and would paint a
    // window's letterbox bars too.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
}

void DrawContext::FillRect(Rect rect, Color color) {
    if (record_) {
        DrawList::Call call;
        call.kind = DrawList::Kind::Fill;
        call.color = color;
        call.rect = rect;
        record_->calls_.push_back(call);
    } else {
        FlushBatch();
        SubmitFill(rect, color);
    }
    touched_ = touched_.Union(
        {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
         static_cast<int>(std::ceil(rect.xMax())), static_cast<int>(std::ceil(rect.yMax()))});
}

void DrawContext::SubmitFill(Rect rect, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void DrawContext::Replay(const DrawList& list) {
    for (const DrawList::Call& call : list.calls_) {
        switch (call.kind) {
            case DrawList::Kind::Triangles:
                Submit(call.texture, list.vertices_.data() + call.vertex0, call.vertexCount,
                       list.indices_.data() + call.index0, call.indexCount, call.blend);
                break;
            case DrawList::Kind::Clear:
                SubmitClear(call.color);
                break;
            case DrawList::Kind::Fill:
                SubmitFill(call.rect, call.color);
                break;
            case DrawList::Kind::Dropped:
                break;
        }
    }
}

SDL_Renderer* DrawContext::sdl() const {
    FlushBatch();
    return renderer_;
}

void DrawContext::FlushBatch() const {
    if (batch_ && !batch_->empty()) DrawBatch(renderer_, surface_, *batch_);
}

bool DrawContext::Batch(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                        const std::vector<int>& indices, BlendMode blend, const Texture* owner) {
    if (!batch_ || !texture) return false;
    auto& corners = Scratch();
    corners.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = vertices[i];
        corners[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    const std::span<const int> idx(indices.data(), indices.size());
    TurnedRect r;
    SDL_Rect src;
    TurnedBlit blit;
    if (!FindTurnedRect(corners, idx, r) || !SourceRect(texture, r.u0, r.t0, r.u1, r.t1, src) ||
        !PrepareTurnedQuad(texture, src, {r.origin(), r.across(), r.down()}, corners[0].color,
                           blend, blit))
        return false;
    if (owner) SetAlphaRows(blit, AlphaRowsOf(texture, owner->contentVersion(), blit));
    DrawList::Call call;
    call.kind = DrawList::Kind::Triangles;
    call.blend = blend;
    call.texture = texture;  // so a texture destroyed before the batch is drawn drops out
    call.vertex0 = static_cast<uint32_t>(batch_->blits_.size());
    batch_->calls_.push_back(call);
    batch_->blits_.push_back(blit);
    return true;
}

void DrawContext::DrawBatch(SDL_Renderer* renderer, SDL_Surface* surface, DrawList& batch) {
    if (batch.calls_.empty()) return;
    if (!surface) {
        batch.Clear();
        return;
    }
    if (renderer) SDL_RenderFlush(renderer);  // what SDL holds was asked for earlier
    SDL_Rect clip{0, 0, surface->w, surface->h};
    if (renderer && SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect r;
        SDL_RenderGetClipRect(renderer, &r);
        if (!SDL_IntersectRect(&r, &clip, &clip)) clip = {0, 0, 0, 0};
    }
    // Clears as SDL's software renderer fills: the colour in the surface's own format.
    std::vector<Uint32> fills;
    for (const DrawList::Call& call : batch.calls_)
        if (call.kind == DrawList::Kind::Clear) {
            const SDL_Color c = ToSdl(call.color);
            fills.push_back(SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
        }
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    // Bands small enough that a band of the frame stays in a core's cache while every call
    // that reaches it is drawn; taken by the threads one at a time, so they share the work
    // however it falls.
    constexpr int kRows = 64;
    const int bands = clip.h > 0 && clip.w > 0 ? (clip.h + kRows - 1) / kRows : 0;
    ForEachBand(bands, [&](int b) {
        const int top = clip.y + b * kRows, bottom = std::min(clip.y + clip.h, top + kRows);
        const SDL_Rect band{clip.x, top, clip.w, bottom - top};
        size_t fill = 0;
        for (const DrawList::Call& call : batch.calls_) {
            if (call.kind == DrawList::Kind::Clear) {
                const Uint32 value = fills[fill++];
                for (int y = top; y < bottom; ++y) {
                    auto* row =
                        reinterpret_cast<Uint32*>(static_cast<uint8_t*>(surface->pixels) +
                                                  static_cast<ptrdiff_t>(y) * surface->pitch);
                    std::fill(row + clip.x, row + clip.x + clip.w, value);
                }
            } else if (call.kind == DrawList::Kind::Triangles) {
                const TurnedBlit& blit = batch.blits_[call.vertex0];
                if (blit.bottom > top && blit.top < bottom) DrawTurnedQuad(surface, band, blit);
            }
        }
    });
    if (locked) SDL_UnlockSurface(surface);
    batch.Clear();
}

void DrawContext::Touch(const std::vector<DrawVertex>& vertices) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const DrawVertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    PixelRect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    touched_ = touched_.Union(r.Intersect({0, 0, width_, height_}));
}

}  // namespace engine
