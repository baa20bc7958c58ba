/*
 * Gives each slot a dark copy of the picture of the item that belongs there, pairing slots and
 * items by index. The search rules call DrawOutlines once they have filled listDestination, and
 * use OutlineIn to find the same child by name and hide it when the item lands.
 */
#include "modes/search/slot_outline.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "modes/level_manager.h"

namespace {
constexpr const char* kOutlineName = "Outline";
/// Over the slot's own picture, under the item that lands on it.
constexpr int kOutlineOrder = 2;
}  // namespace

const SlotOutline* SlotOutline::Of(const LevelManager& level) {
    // Null also tells SlotFor to send found items to the next free slot.
    return level.Destination ? level.Destination->gameObject().GetComponent<SlotOutline>()
                             : nullptr;
}

engine::GameObject* SlotOutline::OutlineIn(const engine::Transform& slot) {
    for (const auto& child : slot.gameObject().children())
        if (child->name() == kOutlineName) return child.get();
    return nullptr;
}

void SlotOutline::DrawOutlines(const LevelManager& level) const {
    // The shorter list sets the bound: 3 items with 2 slots outline indices 0 and 1.
    const size_t count = std::min(level.listDestination.size(), level.listObjectItem.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* slot = level.listDestination[i].get();
        engine::GameObject* item = level.listObjectItem[i].get();
        if (!slot || !item) continue;
        auto* picture = item->GetComponent<engine::SpriteRenderer>();
        if (!picture || !picture->sprite) continue;
        engine::GameObject* outline = OutlineIn(*slot);
        if (!outline) {
            outline = engine::World::Get().CreateGameObject(kOutlineName, &slot->gameObject());
            outline->AddComponent<engine::SpriteRenderer>();
        }
        // An outline kept from an earlier drawing may have been hidden by a landing.
        outline->SetActive(true);
        auto* shape = outline->GetComponent<engine::SpriteRenderer>();
        shape->sprite = picture->sprite;
        shape->flipX = picture->flipX;
        shape->color = {0, 0, 0, alpha};  // the picture's colours multiplied away: its shape
        shape->sortingOrder = kOutlineOrder;
    }
}
