#include "engine/ui/ui_draw.h"

#include <SDL.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/core/content_path.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/shaders.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_block.h"

namespace engine {

namespace {

SDL_Texture* TextTexture(const TextBlock& block, SDL_Renderer* renderer) {
    // An SDL texture belongs to the renderer that created it, so the lookup is by renderer.
    if (SDL_Texture* made = block.textures.Find(renderer)) return made;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, block.surface);
    // Nothing is stored on failure, so the next draw tries again.
    if (!texture) {
        Debug::LogWarning(std::string("text texture: ") + SDL_GetError());
        return nullptr;
    }
    // Smooths text that an element's own scale stretches away from its rasterised size.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    block.textures.Add(renderer, texture);
    return texture;
}

// Mesh coordinates span the whole picture; a sprite may be part of a texture.
void MapToSprite(const Sprite& sprite, std::vector<DrawVertex>& vertices) {
    float u0, v0, u1, v1;
    sprite.UvCorners(u0, v0, u1, v1);
    // With a sprite spanning u from 0.25 to 0.5, a mesh u of 0.5 becomes 0.375.
    for (DrawVertex& v : vertices) v.uv = {u0 + v.uv.x * (u1 - u0), v0 + v.uv.y * (v1 - v0)};
}

void DrawSprite(DrawContext& context, UiMesh& mesh, std::string* pictureError) {
    auto sprite = Sprite::Load(mesh.sprite, pictureError);
    if (!sprite) {
        // A missing picture shows as its plain colour, so the control stays visible.
        context.DrawTriangles(static_cast<Texture*>(nullptr), mesh.vertices, mesh.indices);
        return;
    }
    MapToSprite(*sprite, mesh.vertices);
    if (!mesh.material) {
        context.DrawTriangles(sprite->texture().get(), mesh.vertices, mesh.indices);
        return;
    }
    // Mesh vertices are already in screen pixels, so the batch's placement is the identity.
    DrawBatch batch;
    batch.texture = sprite->texture().get();
    batch.vertices = std::move(mesh.vertices);
    batch.indices = std::move(mesh.indices);
    DrawWithMaterial(context, batch, mesh.material);
}

/// A picture that is there but cannot be decoded (random bytes, a cut file) is said once per
/// object, with the object's path, as a missing one is when its image is created: otherwise
/// it would only show as a plain box. A missing one was said then and is not said again.
void ReportUndrawablePicture(const GameObject& owner, const std::string& picture,
                             const std::string& why) {
    static std::set<std::pair<std::string, std::string>> said;
    const std::string path = owner.Path();
    if (!said.emplace(path, picture).second) return;
    std::string unresolved;
    auto full = ContentPath::Resolve(picture, &unresolved);
    std::error_code ec;
    if (!full || !std::filesystem::is_regular_file(*full, ec)) return;
    Debug::LogWarning("Image '" + path + "': picture '" + picture +
                      "' cannot be drawn: " + (why.empty() ? "it does not decode" : why));
}

}  // namespace

void DrawMesh(DrawContext& context, UiMesh& mesh, std::string* pictureError) {
    if (mesh.empty()) return;
    switch (mesh.source) {
        case UiMesh::Source::Solid:
            context.DrawTriangles(static_cast<Texture*>(nullptr), mesh.vertices, mesh.indices);
            break;
        case UiMesh::Source::Sprite:
            DrawSprite(context, mesh, pictureError);
            break;
        case UiMesh::Source::Text:
            if (SDL_Texture* t = TextTexture(*mesh.text, context.sdl()))
                context.DrawTriangles(t, mesh.vertices, mesh.indices);
            break;
    }
}

void DrawCanvases(DrawContext& context) {
    for (Graphic* graphic : EventSystem::GraphicsInDrawOrder()) {
        auto placement = PlaceInCanvas(graphic->gameObject());
        if (!placement) continue;
        UiMesh mesh = graphic->BuildMesh(*placement);
        std::string pictureError;
        DrawMesh(context, mesh, &pictureError);
        if (!pictureError.empty())
            ReportUndrawablePicture(graphic->gameObject(), mesh.sprite, pictureError);
    }
}

void InstallUiDrawing() {
    static bool installed = false;
    // A second registration would draw the whole interface twice in each frame.
    if (installed) return;
    installed = true;
    RenderSystem::Get().AddOverlayPass(kUiOverlayOrder, DrawCanvases);
    RenderSystem::Get().AddOverlayPass(kToastOverlayOrder, DrawToast);
}

}  // namespace engine
