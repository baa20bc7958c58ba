#pragma once
/// On a Search level's slot row (the `Destination` object): each slot shows the outline of the
/// item that belongs in it, a flat dark silhouette of the item's own picture, until that item
/// lands there. With it, each found item flies to its own slot (the row keeps the order of
/// `listObjectItem`) rather than to the next free one, so the row tells what is still missing.

#include "engine/core/component.h"

class LevelManager;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SlotOutline : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SlotOutline";

    /// How dark the silhouette shows over its slot (0 invisible, 1 solid black).
    float alpha = 0.3f;

    /// Puts an outline into each used slot of the level's row, from the item of that index.
    void DrawOutlines(const LevelManager& level) const;

    /// The row's outline component, or null when the level declares none.
    static const SlotOutline* Of(const LevelManager& level);
    /// The outline shown in a slot, or null.
    static engine::GameObject* OutlineIn(const engine::Transform& slot);
};
