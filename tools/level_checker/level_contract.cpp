#include "tools/level_checker/level_contract.h"

#include <algorithm>
#include <functional>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "levelflow/level_manager.h"
#include "levelflow/wall_layout.h"
#include "modes/wall.h"

namespace levelcheck {
namespace {

using engine::GameObject;
using engine::Ref;

/// Points should stay where a finger can draw between them and the walls fall off-screen.
constexpr float kPointsLeft = -2.5f, kPointsRight = 2.5f, kPointsBottom = -2, kPointsTop = 6;
constexpr float kEdge = 1e-3f;
constexpr int kRestingSearchOrder = 3;

/// Scripted tutorial levels play through their own component instead of the mode.
bool IsScripted(const GameObject& object) {
    if (object.GetComponentByTypeName("Level1_Tutorial") ||
        object.GetComponentByTypeName("Level2_Tutorial"))
        return true;
    for (const auto& child : object.children())
        if (IsScripted(*child)) return true;
    return false;
}

class Checker {
  public:
    Checker(LevelManager& level, Report& report) : level_(level), report_(report) {}

    void Run() {
        Require(level_.iconSuccess, "iconSuccess");
        if (IsScripted(level_.gameObject())) {
            // The win comes from the script; the mode's references are not used.
            Animation();
            return;
        }
        switch (level_.mode) {
            case GameMode::Draw:
                Draw();
                break;
            case GameMode::Delete:
                BeforeAfter();
                break;
            case GameMode::Search:
                Search();
                break;
            case GameMode::Drag:
                Drag();
                break;
            case GameMode::Xray:
                Xray();
                break;
        }
        Animation();
        if (level_.textQuest.empty())
            report_.notes.push_back("the quest line (textQuest) is empty");
    }

  private:
    std::string ModeName() const { return std::string(engine::EnumName(level_.mode)); }

    template <class T>
    bool Require(const Ref<T>& ref, const char* field) {
        if (ref) return true;
        Breach("LevelManager." + std::string(field) + " is not set; " + ModeName() +
               " levels need it");
        return false;
    }
    void Breach(std::string text) { report_.breaches.push_back(std::move(text)); }

    void BeforeAfter() {
        Require(level_.first, "first");
        Require(level_.success, "success");
    }

    void Draw() {
        BeforeAfter();
        if (!Require(level_.hint, "hint") || !Require(level_.hintInstan, "hintInstan")) return;
        std::vector<engine::Vector2> points;
        for (const auto& child : level_.hint->gameObject().children())
            points.push_back(child->transform().position().xy());
        auto box = levelflow::BoundsOf(points);
        if (!box) return;
        if (box->left < kPointsLeft - kEdge || box->right > kPointsRight + kEdge ||
            box->bottom < kPointsBottom - kEdge || box->top > kPointsTop + kEdge)
            report_.notes.push_back("points reach outside x in [-2.5, 2.5], y in [-2, 6]");
        Walls(*box);
    }

    void Walls(const levelflow::PointBounds& box) {
        size_t set = std::count_if(level_.listWall.begin(), level_.listWall.end(),
                                   [](const auto& w) { return static_cast<bool>(w); });
        if (set != 4) {
            Breach("the level has points but " + std::to_string(set) +
                   " of the 4 walls (listWall: left, right, bottom, top)");
            return;
        }
        auto at = levelflow::WallPositions(box, level_.distance);
        const char* names[] = {"left", "right", "bottom", "top"};
        for (size_t i = 0; i < 4; ++i) {
            engine::Transform& wall = *level_.listWall[i];
            std::string name = std::string(names[i]) + " wall '" + wall.gameObject().name() + "'";
            if (!wall.GetComponent<Wall>()) Breach(name + " carries no Wall");
            auto* trigger = wall.GetComponent<engine::Collider2D>();
            if (!trigger || !trigger->isTrigger) {
                Breach(name + " carries no trigger collider");
                continue;
            }
            bool upright = i < 2;
            // The wall stands on an axis through the origin and must close its whole side.
            float need = upright ? std::max(std::abs(at[2].y), std::abs(at[3].y))
                                 : std::max(std::abs(at[0].x), std::abs(at[1].x));
            if (auto* boxCollider = wall.GetComponent<engine::BoxCollider2D>()) {
                engine::Vector3 scale = wall.lossyScale();
                float half = (upright ? boxCollider->size.y * std::abs(scale.y)
                                      : boxCollider->size.x * std::abs(scale.x)) /
                             2;
                float centre = upright ? boxCollider->offset.y : boxCollider->offset.x;
                if (half - std::abs(centre) < need - kEdge)
                    Breach(name + " is too short: it must reach " + std::to_string(need) +
                           " from the origin along its side");
            }
        }
    }

    void Search() {
        if (level_.listObjectItem.empty())
            Breach("LevelManager.listObjectItem is empty; Search levels need items");
        for (size_t i = 0; i < level_.listObjectItem.size(); ++i) {
            const auto& item = level_.listObjectItem[i];
            std::string name = "search item " + std::to_string(i);
            if (!item) {
                Breach(name + " is empty");
                continue;
            }
            name += " '" + item->name() + "'";
            if (item->tag != "ObjectSearch") Breach(name + " is not tagged ObjectSearch");
            if (!item->GetComponentByTypeName("ItemSearch"))
                Breach(name + " carries no ItemSearch");
            if (!item->GetComponent<engine::Collider2D>()) Breach(name + " carries no 2D collider");
            auto* sprite = item->GetComponent<engine::SpriteRenderer>();
            if (!sprite)
                Breach(name + " carries no SpriteRenderer");
            else if (sprite->sortingOrder != kRestingSearchOrder)
                Breach(name + "'s sprite rests at sorting order " +
                       std::to_string(sprite->sortingOrder) + ", not 3");
        }
        if (!Require(level_.Destination, "Destination")) return;
        size_t slots = level_.Destination->gameObject().childCount();
        if (slots < level_.listObjectItem.size())
            Breach(std::to_string(level_.listObjectItem.size()) + " search items but only " +
                   std::to_string(slots) + " slots under Destination");
    }

    void Drag() {
        BeforeAfter();
        if (Require(level_.itemDrag, "itemDrag") &&
            !level_.itemDrag->GetComponentByTypeName("ItemDrag"))
            Breach("itemDrag '" + level_.itemDrag->name() + "' carries no ItemDrag");
        Require(level_.posSuccessDrag, "posSuccessDrag");
    }

    void Xray() {
        Require(level_.posSuccessXray, "posSuccessXray");
        for (const auto& cover : level_.listObjectRemove_Xray)
            if (cover && !cover->GetComponent<engine::SpriteRenderer>())
                Breach("x-ray cover '" + cover->name() + "' carries no SpriteRenderer");
    }

    void Animation() {
        if (!level_.anim) return;
        const auto& controller = level_.anim->controller;
        bool swaps = level_.mode == GameMode::Draw || level_.mode == GameMode::Delete ||
                     level_.mode == GameMode::Drag;
        for (const char* state : {"Win", "WinAnimation"}) {
            if (std::string(state) == "Win" && !swaps) continue;
            if (!controller || !controller->FindState(state))
                Breach("the level's animator (anim) has no state \"" + std::string(state) + "\"");
        }
    }

    LevelManager& level_;
    Report& report_;
};

}  // namespace

Report CheckLevelObject(GameObject& level) {
    Report report;
    auto controllers = level.GetComponents<LevelManager>();
    if (controllers.empty()) {
        report.breaches.push_back("the root carries no LevelManager");
        return report;
    }
    if (controllers.size() > 1)
        report.breaches.push_back("the root carries more than one LevelManager");
    Checker(*controllers.front(), report).Run();
    return report;
}

Report CheckTemplate(const engine::Prefab& prefab) {
    std::unique_ptr<GameObject> level;
    std::string error = engine::ContentLoader::BuildPrefab(prefab, level);
    if (!error.empty()) return Report{{"does not load: " + error}, {}};
    return CheckLevelObject(*level);
}

}  // namespace levelcheck
