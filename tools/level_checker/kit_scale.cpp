/*
 * Measures how large a built level draws each picture of the kit, and reports squashed pictures
 * and characters shown together at different scales. ReadKitInventory turns the inventory's JSON
 * into a lookup from picture path to piece. CheckKitScale first works out what the win changes,
 * then walks the object tree once and sorts each kit picture into the lists that Breaches turns
 * into messages. The win is never played: its flags and pictures sit in maps laid over the
 * objects' own. Those maps and lists hold plain pointers into the level and the kit, so both must
 * stay unchanged during a check.
 */
#include "tools/level_checker/kit_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "modes/level_manager.h"

namespace levelcheck {
namespace {

using engine::GameObject;
using nlohmann::json;

/// A kit picture drawn by an object, and how much larger than the kit the object draws it
/// along its own x and y (mirroring aside).
struct Drawn {
    const GameObject* object = nullptr;
    const KitPiece* piece = nullptr;
    float sx = 1, sy = 1;
    // The mean of both axes stands for the size, so even a squashed picture has one scale to
    // compare: 1.0 across and 1.2 up count as 1.1.
    float scale() const { return (sx + sy) / 2; }
};

/// What the template shows at the win in place of its own flags and pictures.
struct WinState {
    // Holds only the objects the win sets; an object missing here keeps its own active flag, and
    // one missing from the pictures keeps its own sprite.
    std::map<const GameObject*, bool> active;
    std::map<const GameObject*, std::string> picture;
};

std::string Scale(float s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

// The order of the arguments does not matter, but both must be zero or more, as the hypot results
// are. With a slack of 0.01, 2.65 reaches up to 2.6765: 2.67 is the same scale, 2.68 is not.
bool Differ(float a, float b) {
    return std::max(a, b) > std::min(a, b) * (1 + kScaleSlack);
}

/// The node that stands for the picture in a breach: a kit node holds its `Body` and `Face`,
/// and is named for both.
std::string NodeOf(const GameObject& picture, const GameObject& root) {
    const GameObject* node = &picture;
    // A Body or Face directly under the root keeps its own path, because the root's path would not
    // tell which node is meant.
    if ((picture.name() == "Body" || picture.name() == "Face") && picture.parent() &&
        picture.parent() != &root)
        node = picture.parent();
    return node->PathFrom(&root);
}

// Visits a parent before its children, inactive objects included, so the lists built from it share
// one fixed order.
void EachObject(const GameObject& o, const auto& visit) {
    visit(o);
    for (const auto& child : o.children()) EachObject(*child, visit);
}

// Later writes replace earlier ones: first the manager's two objects, then the tracks of "Win",
// then those of "WinAnimation".
WinState AtTheWin(GameObject& level) {
    WinState win;
    const auto* manager = level.GetComponent<LevelManager>();
    if (manager && manager->first) win.active[manager->first.get()] = false;
    if (manager && manager->success) win.active[manager->success.get()] = true;
    const engine::Animator* anim =
        manager && manager->anim ? manager->anim.get() : level.GetComponent<engine::Animator>();
    if (!anim || !anim->controller) return win;
    for (const char* stateName : {"Win", "WinAnimation"}) {
        const engine::AnimatorState* state = anim->controller->FindState(stateName);
        if (!state || !state->clip) continue;
        for (const engine::AnimationTrack& track : state->clip->tracks) {
            // Track paths start at the animator's object, which need not be the level's root.
            // Tracks without a target or without keys are skipped, which also keeps back() below
            // valid.
            const GameObject* target = anim->gameObject().Find(track.path);
            if (!target || track.keys.empty()) continue;
            // The two kinds of track are read differently. Active keys of 1 then 0 still count as
            // shown, since one key above 0.5 is enough, while a sprite track counts only by its
            // last key.
            if (track.property == engine::AnimatedProperty::Active)
                win.active[target] = std::any_of(track.keys.begin(), track.keys.end(),
                                                 [](const auto& k) { return k.value[0] > 0.5f; });
            else if (track.property == engine::AnimatedProperty::Sprite)
                win.picture[target] = track.keys.back().text;
        }
    }
    return win;
}

// An object shows only if it and each of its ancestors are on, with a flag from the map taking the
// place of the object's own. An empty map therefore gives the state at opening.
bool ShownIn(const GameObject& o, const std::map<const GameObject*, bool>& flags) {
    for (const GameObject* up = &o; up; up = up->parent()) {
        const auto set = flags.find(up);
        if (!(set != flags.end() ? set->second : up->activeSelf())) return false;
    }
    return true;
}

/// Every kit picture of the level, the ones shown as it opens and the ones shown at its win.
struct KitDrawing {
    std::vector<Drawn> all, start, win;
};

std::vector<std::string> Breaches(const KitDrawing& drawing, const GameObject& root) {
    std::vector<std::string> out;
    // Goes through all kit pictures, including those hidden both at the start and at the win.
    for (const Drawn& d : drawing.all)
        if (Differ(d.sx, d.sy))
            out.push_back(d.object->PathFrom(&root) + ": the kit " +
                          (d.piece->character ? "character '" : "prop '") + d.piece->name +
                          "' is drawn squashed, at " + Scale(d.sx) + " across and " + Scale(d.sy) +
                          " up; scale it alike both ways (a negative scale "
                          "or flip mirrors it)");
    auto together = [&](const std::vector<Drawn>& set, const char* when) {
        std::vector<Drawn> cast;
        for (const Drawn& d : set)
            if (d.piece->character) cast.push_back(d);
        // Rising order lets the single pass below compare each drawing with the last group only;
        // equal scales stay in tree order.
        std::stable_sort(cast.begin(), cast.end(),
                         [](const Drawn& a, const Drawn& b) { return a.scale() < b.scale(); });
        // Scales within the slack of the smallest of their group are one scale.
        std::vector<std::pair<float, std::vector<std::string>>> groups;
        for (const Drawn& d : cast) {
            // The comparison is with the group's first and smallest scale, not its latest, so
            // small steps cannot chain. For 1.00, 1.008 and 1.015, the second joins the first, but
            // the third exceeds 1.01 and opens a new group.
            if (groups.empty() || Differ(groups.back().first, d.scale()))
                groups.push_back({d.scale(), {}});
            std::string who = NodeOf(*d.object, root) + " (" + d.piece->name + ")";
            auto& names = groups.back().second;
            // A character's Body and Face yield the same node and kit name, so they are listed
            // once.
            if (std::find(names.begin(), names.end(), who) == names.end()) names.push_back(who);
        }
        if (groups.size() < 2) return;
        std::string list;
        for (const auto& [scale, names] : groups) {
            list += (list.empty() ? "" : "; ") + Scale(scale) + ": ";
            for (size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + names[i];
        }
        out.push_back(std::string("kit characters shown together ") + when +
                      " are drawn at different scales (" + list +
                      "); draw them at one scale (a close-up scales everyone in it alike)");
    };
    together(drawing.start, "as the level opens");
    // A win that changes nothing of who is shown has already been named.
    auto objects = [](const std::vector<Drawn>& set) {
        std::vector<const GameObject*> out;
        for (const Drawn& d : set) out.push_back(d.object);
        return out;
    };
    // Both lists follow the tree walk, so the same objects shown give equal lists, element by
    // element.
    if (objects(drawing.win) != objects(drawing.start)) together(drawing.win, "at the win");
    return out;
}

// emplace keeps the first entry, so a picture listed twice stays with the name and kind read
// first. A value that is not a string throws.
void AddPiece(KitPictures& kit, const json& picture, const std::string& name, bool character) {
    kit.emplace(picture.get<std::string>(), KitPiece{name, character});
}

}  // namespace

KitPictures ReadKitInventory(std::string_view inventoryText) {
    // Malformed text throws here and a missing key throws in at(); only the "parts" entries may be
    // absent.
    const json inventory = json::parse(inventoryText);
    KitPictures kit;
    for (const auto& [name, character] : inventory.at("characters").items()) {
        for (const auto& [pose, drawn] : character.at("poses").items()) {
            AddPiece(kit, drawn.at("picture"), name, true);
            if (drawn.contains("parts"))
                for (const auto& [part, placed] : drawn.at("parts").items())
                    AddPiece(kit, placed.at("picture"), name, true);
        }
        for (const auto& [face, picture] : character.at("faces").items())
            AddPiece(kit, picture, name, true);
        if (character.contains("parts"))
            for (const auto& [part, drawn] : character.at("parts").items())
                AddPiece(kit, drawn.at("picture"), name, true);
    }
    for (const auto& [name, prop] : inventory.at("props").items())
        AddPiece(kit, prop.at("picture"), name, false);
    return kit;
}

std::vector<std::string> CheckKitScale(const KitPictures& kit, GameObject& level) {
    const WinState win = AtTheWin(level);
    KitDrawing drawing;
    EachObject(level, [&](const GameObject& o) {
        const auto* renderer = o.GetComponent<engine::SpriteRenderer>();
        if (!renderer || !renderer->enabled()) return;
        const std::string own = renderer->sprite ? renderer->sprite->path() : "";
        const auto swapped = win.picture.find(&o);
        const auto ownPiece = kit.find(own);
        // The picture at the win is the one a sprite track leaves, or else the object's own. An
        // object stays in the check if either is a kit picture, so one that turns into a kit
        // picture only at the win is measured too.
        const auto laterPiece = kit.find(swapped != win.picture.end() ? swapped->second : own);
        if (ownPiece == kit.end() && laterPiece == kit.end()) return;
        // The pairs (a, b) and (c, d) are the object's x and y axes in world space, and their
        // lengths are the scales. Turning and mirroring drop out: doubled and turned a quarter,
        // the x axis is (0, 2) or (0, -2), both of length 2.
        const engine::Affine2D m = o.transform().localToWorld();
        Drawn d{&o, ownPiece != kit.end() ? &ownPiece->second : &laterPiece->second,
                std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
        // Every kit picture keeps the kit's proportions, whenever it shows.
        drawing.all.push_back(d);
        if (ownPiece != kit.end() && ShownIn(o, {})) drawing.start.push_back(d);
        if (laterPiece != kit.end() && ShownIn(o, win.active)) {
            // The lists hold copies, so naming the win's piece here leaves the entries already
            // added under the opening picture as they are.
            d.piece = &laterPiece->second;
            drawing.win.push_back(d);
        }
    });
    return Breaches(drawing, level);
}

}  // namespace levelcheck
