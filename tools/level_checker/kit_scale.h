#pragma once
/// The kit's one scale, as a level draws it. The kit draws its characters and props in
/// proportion (tools/content/kit/scale.py: a grown-up 3.2 units tall, a child 2.2, a cat 1.0),
/// 100 pixels a unit, so the world scale of the object drawing a kit picture says how much
/// larger than the kit the level shows it. A level may show a close-up (Human 2 draws grandma,
/// her cat and her armchair at 2.65), but then everyone in it at that one scale: kit characters
/// shown together, as the level opens or at its win, are drawn at one scale, and no kit
/// character or prop is drawn wider than high (or higher than wide) against the kit. Mirroring
/// (a negative scale, `flipX`) is no squash.
///
/// The kit's pictures are read from content/art/kit/inventory.json (tools/content/kit/build.py
/// writes it): for each character its poses' pictures and their parts, and its faces; for each
/// prop its picture. Backgrounds are left out: the kit draws them at half size on purpose.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace levelcheck {

/// How far two scales may differ and still count as one, as a share of the smaller: more than
/// a source's three decimals leave, less than any difference an eye would take for a size.
inline constexpr float kScaleSlack = 0.01f;

/// What a kit picture shows: a character or a prop, by its kit name.
struct KitPiece {
    std::string name;
    bool character = false;
};

/// Every picture of the kit by its content path ("art/kit/characters/girl/stand.svg").
using KitPictures = std::map<std::string, KitPiece>;

/// The kit's pictures that an inventory lists; throws std::exception on a malformed one.
KitPictures ReadKitInventory(std::string_view inventoryText);

/// Breaches of the kit's scale in the built `level`, one line each, naming the nodes (paths
/// from the level's root) and their scales: kit characters shown together as the level opens,
/// or together at its win, drawn at more than one scale; a kit picture drawn squashed. What
/// shows at the win is worked out from the template: the manager's `success` shown and its
/// `first` hidden, and the "active" and "sprite" tracks of the win animator's "Win" and
/// "WinAnimation" states applied (an object a track ever shows counts as shown).
std::vector<std::string> CheckKitScale(const KitPictures& kit, engine::GameObject& level);

}  // namespace levelcheck
