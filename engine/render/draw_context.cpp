#include "engine/render/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

}  // namespace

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
    DrawTriangles(sdlTexture, vertices, indices, blend);
}

void DrawContext::DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                                const std::vector<int>& indices, BlendMode blend) {
    if (indices.empty() || vertices.empty()) return;
    auto& out = Scratch();
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = vertices[i];
        out[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    // SDL blends untextured geometry by the renderer's draw mode, textured by the texture's.
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
    Touch(vertices);
}

void DrawContext::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // A fill rather than SDL_RenderClear: the clear ignores the viewport and would paint a
    // window's letterbox bars too.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    touched_ = {0, 0, width_, height_};
}

void DrawContext::FillRect(Rect rect, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
    touched_ = touched_.Union(
        {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
         static_cast<int>(std::ceil(rect.xMax())), static_cast<int>(std::ceil(rect.yMax()))});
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
