#pragma once
// Building blocks of the Delete tests: erasable pictures made of flat pixels, and the brush.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "modes/delete/eraser.h"
#include "modes/delete/object_eraser.h"
#include "other_modes_fixture.h"

namespace modestest {

inline constexpr engine::Color32 kOpaque{43, 45, 66, 255};

/// An erasable picture of w x h opaque pixels centred at `at`, with its collider sized to it.
inline ObjectEraser* MakePicture(const std::string& name, Vector2 at, int w, int h, bool accept,
                                 float ratio, engine::Color32 fill = kOpaque) {
    GameObject* o = engine::World::Get().CreateGameObject(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto texture =
        engine::Texture2D::FromPixels(w, h, std::vector<engine::Color32>(size_t(w) * h, fill));
    texture->name = name;
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = {w / 100.0f, h / 100.0f};
    auto* picture = o->AddComponent<ObjectEraser>();
    picture->_isAccept = accept;
    picture->_ratio = ratio;
    return picture;
}

/// The world point at the centre of pixel (x, y) of a picture centred at `at`.
inline Vector2 PixelCentre(Vector2 at, int w, int h, int x, int y) {
    return {at.x - w / 200.0f + (x + 0.5f) / 100.0f, at.y - h / 200.0f + (y + 0.5f) / 100.0f};
}

inline int ClearedIn(const ObjectEraser& picture) {
    int n = 0;
    for (const auto& p : picture.workingPixels()) n += p.a == 0;
    return n;
}

/// The pixels the picture's texture shows right now.
inline int ClearedOnTexture(const ObjectEraser& picture) {
    int n = 0;
    for (const auto& p : picture.workingTexture()->GetPixels32()) n += p.a == 0;
    return n;
}

inline Eraser* MakeBrush(int radius) {
    GameObject* o = engine::World::Get().CreateGameObject("Eraser");
    auto* brushImage = o->AddComponent<engine::SpriteRenderer>();
    brushImage->SetEnabled(false);
    auto* eraser = o->AddComponent<Eraser>();
    eraser->eraserRender = brushImage;
    eraser->erSize = radius;
    eraser->smoothMouse = 1;
    return eraser;
}

}  // namespace modestest
