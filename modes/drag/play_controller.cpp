/*
 * Paints the brushes' squares into an alpha texture that the target sprite's material reads as its
 * transparency. Start checks the parts, creates the texture and sets up both materials; until that
 * has succeeded, Update draws nothing. Draw then rebuilds the mesh from the current brush
 * positions and adds it to what the texture already holds, so the revealed area builds up until
 * Clear wipes it.
 */
#include "modes/drag/play_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// A side that every renderer can take; far beyond what any sprite on a phone screen needs.
constexpr int32_t kMaxAlphaTextureSize = 4096;

}  // namespace

void PlayController::Start() {
    const std::string where = "PlayController '" + gameObject().Path() + "': ";
    if (!targetSpriteRenderer || !targetSpriteRenderer->sprite) {
        engine::Debug::LogError(where + "needs a targetSpriteRenderer with a sprite");
        return;
    }
    if (!spriteExternalAlphaMaterial || !uvSpaceMaterial) {
        engine::Debug::LogError(where + "needs spriteExternalAlphaMaterial and uvSpaceMaterial");
        return;
    }
    if (alphaTextureSize < 1 || alphaTextureSize > kMaxAlphaTextureSize) {
        engine::Debug::LogWarning(where + "alphaTextureSize " + std::to_string(alphaTextureSize) +
                                  " is held to 1-" + std::to_string(kMaxAlphaTextureSize));
        alphaTextureSize = std::clamp(alphaTextureSize, 1, kMaxAlphaTextureSize);
    }
    alphaTexture = std::make_shared<engine::RenderTexture>(alphaTextureSize, alphaTextureSize);
    alphaTexture->name = where + "alpha";
    spriteExternalAlphaMaterial->SetTexture("_AlphaTex", alphaTexture);
    targetSpriteRenderer->SetMaterial(spriteExternalAlphaMaterial);
    mesh.MarkDynamic();
    const engine::Sprite& sprite = *targetSpriteRenderer->sprite;
    const engine::Vector2 s = sprite.size();
    uvSpaceMaterial->SetMatrix(
        "_WorldToLocal",
        engine::Matrix4x4::FromAffine(targetSpriteRenderer->transform().worldToLocal()));
    // Scaling by 2 / size takes a span as wide as the sprite to a span of 2: for a sprite 4 wide
    // the factor is 0.5, so local x from -2 to 2 becomes -1 to 1.
    uvSpaceMaterial->SetVector("_Scale", {2 / s.x, 2 / s.y, 0, 0});
    // Set last, so each early return above leaves the component idle.
    ready_ = true;
}

void PlayController::Update() {
    if (ready_) Draw();
}

void PlayController::Draw() {
    brushes_.clear();
    // Empty references are skipped, so a brush's index in the mesh can differ from its index in
    // paintObjects.
    for (const auto& brush : paintObjects)
        if (brush) brushes_.push_back({brush->transform().localPosition.xy(), brush->radius});
    paint::BuildQuads(brushes_, quads_);
    mesh.vertices = quads_.vertices;
    mesh.uv = quads_.uv;
    mesh.triangles = quads_.triangles;
    if (!alphaTexture || mesh.triangles.empty()) return;
    // The active render target is shared by all drawing, so the previous one is kept and put back
    // afterwards.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(alphaTexture.get());
    // The pass has to be set before DrawMeshNow, which draws at once with whatever pass is
    // current.
    uvSpaceMaterial->SetPass(0);
    engine::Graphics::DrawMeshNow(mesh, engine::Matrix4x4::identity());
    engine::RenderTexture::SetActive(previous);
}

void PlayController::Clear() {
    if (alphaTexture) {
        engine::RenderTexture* previous = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(alphaTexture.get());
        // Only the colour is cleared, not the depth.
        engine::GL::Clear(false, true, engine::Color::clear());
        engine::RenderTexture::SetActive(previous);
    }
    // Brushes still listed paint their squares again at the next Draw.
    mesh.Clear();
}

void PlayController::OnDestroy() {
    if (alphaTexture) alphaTexture->Release();
}
