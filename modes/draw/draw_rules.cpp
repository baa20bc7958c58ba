// Draw: every rule of the mode. The level's path marks become point triggers and four walls
// close the box around them; a stroke wins when it entered every point and touched no wall,
// unless the level declares a stroke rule (StrokeRule), which then judges the stroke's shape
// alone; the hint lights the points in path order. A failed try is shown with where it went
// wrong, and a player who keeps failing is pointed at the hint.

#include "modes/draw/draw_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "modes/draw/draw_line.h"
#include "modes/draw/hint_nudge.h"
#include "modes/draw/point.h"
#include "modes/draw/stroke_rule_data.h"
#include "modes/draw/wall.h"
#include "modes/draw/wall_layout.h"
#include "modes/draw/winning_stroke.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/mode_rules_shared.h"
#include "modes/scene_helpers.h"
#include "modes/template_ref.h"

namespace {

/// Gap between two points lighting up, in path order.
constexpr float kPointStepSeconds = 0.25f;
/// Points should stay where a finger can draw between them and the walls fall off-screen.
constexpr float kPointsLeft = -2.5f, kPointsRight = 2.5f, kPointsBottom = -2, kPointsTop = 6;
// Slack for rounding in the layout checks: a point at x 2.5005 still passes the right limit of
// 2.5, one at 2.502 is noted.
constexpr float kEdge = 1e-3f;
/// What the layout check takes as a point's size when it carries no circle.
constexpr float kPointRadius = 0.4f;

// Entry i of listWall takes place i of WallPositions, so the list has to hold the walls as left,
// right, bottom, top. A short list is reported, yet the walls it does have are still placed. Empty
// entries are skipped and entries past the fourth are left where they are.
void PlaceWalls(LevelManager& level) {
    if (level.listWall.size() < 4)
        scene::LogContentProblem(
            level.gameObject().name(),
            "LevelManager.listWall needs 4 walls, has " + std::to_string(level.listWall.size()));
    auto places = drawmode::WallPositions(
        {level.posX_left, level.posX_right, level.posY_bottom, level.posY_top}, level.distance);
    for (size_t i = 0; i < level.listWall.size() && i < places.size(); ++i)
        if (level.listWall[i]) level.listWall[i]->SetPosition(places[i]);
}

// Rebuilds the level's points from the children of `hint`, whose order is the path order that the
// hint and the play targets follow. The bounds of the marks are stored in the level before
// PlaceWalls reads them. Without a `hint` the list stays empty, the total stays 0 and the walls
// are not moved.
void PlacePoints(LevelManager& level) {
    level.listHint.clear();
    level.totalpoint = 0;
    if (!level.hint) return;
    ModeHost* host = ModeHost::Require("Draw level set-up");
    // Gives the reference below something lasting to bind to when there is no host.
    static const TemplateRef kNone;
    const TemplateRef& pointTemplate = host ? host->pointTemplate() : kNone;
    if (!pointTemplate)
        scene::LogContentProblem("GamePlayManager.hintObject", "no point template is set");
    if (!level.hintInstan)
        scene::LogContentProblem(level.gameObject().name(), "LevelManager.hintInstan is not set");
    std::vector<engine::Vector2> marks;
    // The children are listed before a point is made, so the loop does not depend on the child
    // list staying unchanged while Instantiate and SetActive run.
    std::vector<engine::GameObject*> children;
    for (const auto& child : level.hint->gameObject().children()) children.push_back(child.get());
    for (engine::GameObject* child : children) {
        engine::Vector3 at = child->transform().position();
        marks.push_back(at.xy());
        if (engine::GameObject* point = pointTemplate.Instantiate(level.hintInstan.get())) {
            point->transform().SetPosition(at);
            // Cancels the container's own turn so that the point stands upright: under a container
            // turned by 30 the point gets a local angle of -30.
            point->transform().localEulerAngles =
                engine::Vector3(0, 0, level.hintInstan ? -level.hintInstan->rotationZ() : 0);
            // Points take contacts while unseen; ShowHintDraw switches their sprites on.
            if (auto* sprite = point->GetComponent<engine::SpriteRenderer>())
                sprite->SetEnabled(false);
            level.listHint.push_back(point);
        }
        // The mark is hidden even when its point could not be made; its position is already in
        // `marks` and still counts for the total and the box.
        child->SetActive(false);
    }
    // Every mark of the path counts, so a point that could not be made leaves the level
    // unsolved rather than solved by any stroke.
    level.totalpoint = static_cast<int32_t>(marks.size());
    // A path with no marks has no box, so the level keeps the bounds it had and its walls stay
    // put.
    if (auto box = drawmode::BoundsOf(marks)) {
        level.posX_left = box->left;
        level.posX_right = box->right;
        level.posY_bottom = box->bottom;
        level.posY_top = box->top;
        PlaceWalls(level);
    }
}

/// The level's declared rule with its object regions turned into boxes, or null when it
/// declares none. A rule naming an object the level lacks is logged and set aside, so the
/// level falls back on its path marks rather than refusing every stroke.
const drawmode::Rule* DeclaredRule(LevelManager& level) {
    auto* declared = level.GetComponent<StrokeRule>();
    if (!declared || !declared->rule.declared()) return nullptr;
    return &declared->rule;
}

void ResolveDeclaredRule(LevelManager& level) {
    auto* declared = level.GetComponent<StrokeRule>();
    if (!declared || !declared->rule.declared()) return;
    engine::GameObject& root = level.gameObject();
    std::string err = drawmode::ResolveRegions(
        declared->rule, [&root](const std::string& path) -> std::optional<engine::Rect> {
            engine::GameObject* object = root.Find(path);
            auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (!sprite) return std::nullopt;
            return sprite->bounds();
        });
    if (err.empty()) return;
    scene::LogContentProblem(root.name(), "StrokeRule: " + err + "; the path marks judge instead");
    declared->rule = {};
}

drawmode::Verdict ExplainMarks(const LevelManager& level,
                               const std::vector<engine::Vector2>& stroke) {
    std::vector<engine::Vector2> marks;
    float radius = kPointRadius;
    for (const auto& point : level.listHint) {
        if (!point) continue;
        marks.push_back(point->transform().position().xy());
        if (auto* circle = point->GetComponent<engine::CircleCollider2D>())
            radius = circle->radius * std::abs(point->transform().lossyScale().x);
    }
    auto at = drawmode::WallPositions(
        {level.posX_left, level.posX_right, level.posY_bottom, level.posY_top}, level.distance);
    const engine::Rect inside{at[0].x, at[2].y, at[1].x - at[0].x, at[3].y - at[2].y};
    return drawmode::ExplainHiddenPoints(stroke, marks, radius, inside);
}

class DrawRules final : public ModeRules {
  public:
    GameMode mode() const override { return GameMode::Draw; }

    void ShowControls(const ModeControls& controls, ModeHost&, LevelManager&) const override {
        moderules::ShowModeControls(controls, {&controls.drawLine}, 0);
    }

    void Prepare(LevelManager& level) const override {
        moderules::ShowBefore(level);
        if (!level.hint)
            scene::LogContentProblem(level.gameObject().name(), "LevelManager.hint is not set");
        PlacePoints(level);
        ResolveDeclaredRule(level);
        level.presentcount = 0;
        level.failedTries = 0;
        if (level.anim) scene::SetShown(level.first, false);
    }

    void JudgeRelease(LevelManager& level) const override {
        DrawLine* drawer = DrawLine::Shown();
        const std::vector<engine::Vector2> stroke =
            drawer ? drawer->StrokeOfThisRelease() : std::vector<engine::Vector2>{};
        drawmode::Verdict why;
        if (const drawmode::Rule* rule = DeclaredRule(level)) {
            why = drawmode::Judge(*rule, stroke);
            if (why.solved() && !level.isWin) {
                level.isWin = true;
                level.ShowSuccess();
                return;
            }
        } else if (drawmode::JudgeStroke(level.presentcount, level.totalpoint, level.collisionWall,
                                         level.isWin) == drawmode::StrokeVerdict::Solved) {
            level.isWin = true;
            level.ShowSuccess();
            return;
        } else {
            why = ExplainMarks(level, stroke);
        }
        level.collisionWall = false;
        level.presentcount = 0;
        // The player sees the try fail instead of the line just vanishing; a tap tried nothing.
        if (!drawer || stroke.size() <= 2) return;
        drawer->ShowFailedStroke(why);
        if (drawmode::NudgeAfterFailure(++level.failedTries))
            if (ModeHost* host = ModeHost::Current()) host->NudgeHint();
    }

    void PresentSuccess(LevelManager& level) const override {
        scene::SetShownOf(level.hintInstan, false);
        // The player's own line becomes what the level makes, where the level says so.
        if (DrawLine* drawer = DrawLine::Shown())
            drawmode::HandOverWinningStroke(level.gameObject(), drawer->StrokeOfThisRelease());
        if (level.anim) {
            level.anim->Play("Win");
        } else {
            scene::SetShown(level.success, true);
            scene::SetShown(level.first, false);
        }
    }

    void ShowHint(LevelManager& level, ModeHost&) const override { level.ShowHintDraw(); }

    // Works from the children of `hint`, as PlacePoints does, because `listHint` is filled only
    // when the level is prepared. A missing `hint` or `hintInstan` ends the check, since the
    // layout checks below build on them.
    void CheckContract(const LevelManager& level, ContractReport& report) const override {
        report.Require(static_cast<bool>(level.first), "first", mode());
        report.Require(static_cast<bool>(level.success), "success", mode());
        // The `||` stops at the first failure, so with `hint` missing `hintInstan` is not looked
        // at.
        if (!report.Require(static_cast<bool>(level.hint), "hint", mode()) ||
            !report.Require(static_cast<bool>(level.hintInstan), "hintInstan", mode()))
            return;
        std::vector<engine::Vector2> points;
        for (const auto& child : level.hint->gameObject().children())
            points.push_back(child->transform().position().xy());
        auto box = drawmode::BoundsOf(points);
        if (!box) return;
        // Points outside the drawing area are only noted, while wall faults further down are
        // breaches.
        if (box->left < kPointsLeft - kEdge || box->right > kPointsRight + kEdge ||
            box->bottom < kPointsBottom - kEdge || box->top > kPointsTop + kEdge)
            report.Note("points reach outside x in [-2.5, 2.5], y in [-2, 6]");
        CheckWalls(level, *box, report);
    }

    bool swapsOnWin(const LevelManager&) const override { return true; }

    // Lists the points made by PlacePoints, so there are no targets before Prepare has run.
    std::vector<PlayTarget> PlayTargets(const LevelManager& level) const override {
        std::vector<PlayTarget> targets;
        int index = 0;
        for (const auto& point : level.listHint) {
            // Counted before the empty check so that names keep their place in the list: with the
            // second point gone, the targets are "Draw point 1" and "Draw point 3".
            ++index;
            if (!point) continue;
            float radius = kPointRadius;
            // The collider's radius is in local units: 0.5 on a point scaled to 0.6 gives 0.3 in
            // the world. The absolute value keeps the radius positive on a mirrored point.
            if (auto* circle = point->GetComponent<engine::CircleCollider2D>())
                radius = circle->radius * std::abs(point->transform().lossyScale().x);
            targets.push_back(
                {"Draw point " + std::to_string(index), point.get(), radius, 0, true});
        }
        return targets;
    }

  private:
    static void CheckWalls(const LevelManager& level, const drawmode::PointBounds& box,
                           ContractReport& report) {
        size_t set = std::count_if(level.listWall.begin(), level.listWall.end(),
                                   [](const auto& w) { return static_cast<bool>(w); });
        if (set != 4) {
            report.Breach("the level has points but " + std::to_string(set) +
                          " of the 4 walls (listWall: left, right, bottom, top)");
            return;
        }
        // Uses the places that PlaceWalls will give the walls, not where they stand now, because
        // preparing the level moves them.
        auto at = drawmode::WallPositions(box, level.distance);
        const char* names[] = {"left", "right", "bottom", "top"};
        for (size_t i = 0; i < 4; ++i) {
            engine::Transform& wall = *level.listWall[i];
            std::string name = std::string(names[i]) + " wall '" + wall.gameObject().name() + "'";
            // The Wall component is what reports a touch to the level; its absence does not stop
            // the collider checks that follow.
            if (!wall.GetComponent<Wall>()) report.Breach(name + " carries no Wall");
            auto* trigger = wall.GetComponent<engine::Collider2D>();
            if (!trigger || !trigger->isTrigger) {
                report.Breach(name + " carries no trigger collider");
                continue;
            }
            // The first two walls, left and right, run along y; bottom and top run along x.
            bool upright = i < 2;
            // The wall stands on an axis through the origin and must close its whole side.
            float need = upright ? std::max(std::abs(at[2].y), std::abs(at[3].y))
                                 : std::max(std::abs(at[0].x), std::abs(at[1].x));
            // Left and right walls have to reach the bottom and top walls. For points from y -1 to
            // 3 and a distance of 0.5 those stand at -1.5 and 3.5, so `need` is 3.5 and a centred
            // upright box at scale 1 needs a size.y of 7. Only box colliders are measured; other
            // shapes pass without a length check.
            if (auto* boxCollider = wall.GetComponent<engine::BoxCollider2D>()) {
                engine::Vector3 scale = wall.lossyScale();
                float half = (upright ? boxCollider->size.y * std::abs(scale.y)
                                      : boxCollider->size.x * std::abs(scale.x)) /
                             2;
                float centre = upright ? boxCollider->offset.y : boxCollider->offset.x;
                if (half - std::abs(centre) < need - kEdge)
                    report.Breach(name + " is too short: it must reach " + std::to_string(need) +
                                  " from the origin along its side");
            }
        }
    }
};

}  // namespace

// Starts the points one step apart and repeats each after a full round, so the light keeps running
// along the path. Four points start at 0, 0.25, 0.5 and 0.75 seconds and each repeats every
// second. An empty entry keeps its slot, which leaves a pause in the run.
void LevelManager::ShowHintDraw() {
    float cycle = static_cast<float>(listHint.size()) * kPointStepSeconds;
    for (size_t i = 0; i < listHint.size(); ++i) {
        if (!listHint[i]) continue;
        if (auto* sprite = listHint[i]->GetComponent<engine::SpriteRenderer>())
            sprite->SetEnabled(true);
        if (auto* point = listHint[i]->GetComponent<Point>())
            point->CallAnim(static_cast<float>(i) * kPointStepSeconds, cycle);
    }
}

// One instance, built on first use, serves every Draw level: DrawRules has no fields, and what
// changes during play is kept in the LevelManager passed in.
const ModeRules& moderules::Draw() {
    static const DrawRules rules;
    return rules;
}
