#pragma once
// Glasses, findable items and covers for the Search and X-ray tests.

#include <string>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "modes/glass/check_mask.h"
#include "modes/glass/glass_lens.h"
#include "modes/glass/item_search.h"
#include "modes/glass/lens_cover.h"
#include "modes/glass/move_glass.h"
#include "other_modes_fixture.h"

namespace modestest {

/// A glass as the game scene has it: it follows the finger, detects with a small trigger and
/// sees through covers with its lens.
inline MoveGlass* MakeGlass(Vector2 at, const std::string& name = "Glass") {
    GameObject* o = engine::World::Get().CreateGameObject(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* trigger = o->AddComponent<engine::CircleCollider2D>();
    trigger->radius = 0.3f;
    trigger->isTrigger = true;
    o->AddComponent<CheckMask>();
    o->AddComponent<GlassLens>()->radius = 1;
    return o->AddComponent<MoveGlass>();
}

inline std::shared_ptr<engine::Sprite> FlatSprite(int w, int h, engine::Color32 c,
                                                  const std::string& name) {
    auto texture =
        engine::Texture2D::FromPixels(w, h, std::vector<engine::Color32>(size_t(w) * h, c));
    texture->name = name;
    return engine::Sprite::Create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100);
}

/// A findable item: tag, ItemSearch, a collider and a sprite resting at order 3.
inline GameObject* MakeItem(const std::string& name, Vector2 at) {
    GameObject* o = engine::World::Get().CreateGameObject(name);
    o->transform().localPosition = {at.x, at.y, 0};
    o->tag = "ObjectSearch";
    o->AddComponent<ItemSearch>();
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = FlatSprite(40, 40, {231, 111, 81, 255}, name);
    sprite->sortingOrder = 3;
    return o;
}

inline GameObject* MakeCover(const std::string& name, Vector2 at, int w = 200, int h = 200) {
    GameObject* o = engine::World::Get().CreateGameObject(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = FlatSprite(w, h, {123, 196, 127, 255}, name);
    sprite->sortingOrder = 5;
    o->AddComponent<LensCover>();
    return o;
}

}  // namespace modestest
