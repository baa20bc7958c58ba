#include "modes/draw/draw_line.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "modes/draw/failed_stroke.h"
#include "modes/finger.h"
#include "modes/mode_host.h"
#include "modes/scene_helpers.h"
#include "shell/game_manager.h"
#include "shell/stored_switch.h"

void DrawLine::OnEnable() {
    ResetLine();
}

void DrawLine::Start() {
    camMain = engine::Camera::main();
    ResetLine();
    if (Pen) cachePos = Pen->position().xy();
}

void DrawLine::ResetLine() {
    engine::GameObject* line = linePrefab.Instantiate();
    if (!line) {
        engine::Debug::LogWarning("DrawLine: no line template (linePrefab); nothing can be drawn");
        return;
    }
    line->SetActive(false);
    currentLine = line;
    lineRenderer = line->GetComponent<engine::LineRenderer>();
    edgeCollider = line->GetComponent<engine::EdgeCollider2D>();
}

engine::Vector2 DrawLine::PointerWorld() const {
    // Without a camera the screen point stands in, so a stroke still has a shape.
    return finger::WorldPoint(camMain.get()).value_or(engine::Input::mousePosition());
}

void DrawLine::Update() {
    ModeHost* game = ModeHost::Require("DrawLine");
    if (!game || game->openingTutorialShown() || game->playedMode() != GameMode::Draw) return;
    engine::Vector2 w = PointerWorld();
    if (engine::Input::GetMouseButtonDown(0) && game->playState() == GameState::Playing)
        CreateLine();
    // A stroke begun before the level was solved goes on until the finger lifts.
    if (engine::Input::GetMouseButton(0)) Hold(w);
    if (engine::Input::GetMouseButtonUp(0)) Release(w);
}

void DrawLine::Hold(engine::Vector2 target) {
    mouse = engine::Vector2::Lerp(cachePos, target, smoothMouse);
    if (Pen) Pen->SetPosition(engine::Vector3(mouse + offset));
    cachePos = mouse;
    if (fingerPositions.empty() ||
        engine::Vector2::Distance(mouse, fingerPositions.back()) > kMinPointSpacing)
        UpdateLine(mouse);
}

void DrawLine::Release(engine::Vector2 at) {
    // A press that began on a control (the next button, say) drew nothing: it is no stroke to
    // fail, even when the level under it changed before the finger lifted.
    if (strokeBegun_)
        released_ = fingerPositions;
    else
        released_.clear();
    strokeBegun_ = false;
    releasedFrame_ = engine::Time::frameCount;
    if (lineRenderer) lineRenderer->SetPositionCount(2);
    SetBothEnds(at);
    scene::SetShown(currentLine, false);
    scene::SetShownOf(Pen, false);
}

void DrawLine::SetBothEnds(engine::Vector2 at) {
    fingerPositions.assign(2, at);
    if (!lineRenderer) return;
    lineRenderer->SetPosition(0, engine::Vector3(at));
    lineRenderer->SetPosition(1, engine::Vector3(at));
}

void DrawLine::CreateLine() {
    strokeBegun_ = true;
    engine::Vector2 p = PointerWorld();
    scene::SetShown(currentLine, true);
    SetBothEnds(p);
    if (edgeCollider) edgeCollider->SetPoints(fingerPositions);
    if (Pen) {
        Pen->gameObject().SetActive(true);
        Pen->SetPosition(engine::Vector3(p));
    }
    cachePos = p;
}

void DrawLine::UpdateLine(engine::Vector2 newFingerPos) {
    fingerPositions.push_back(newFingerPos);
    if (lineRenderer) {
        lineRenderer->SetPositionCount(lineRenderer->positionCount() + 1);
        lineRenderer->SetPosition(lineRenderer->positionCount() - 1, engine::Vector3(newFingerPos));
    }
    if (!edgeCollider) return;
    // The collider already holds the stroke so far: only the new point is handed over, so a
    // long stroke costs physics its new segment, not the whole line again.
    if (edgeCollider->points().size() + 1 == fingerPositions.size())
        edgeCollider->AddPoint(newFingerPos);
    else
        edgeCollider->SetPoints(fingerPositions);
}

DrawLine* DrawLine::Shown() {
    DrawLine* drawer = engine::World::Get().FindObjectOfType<DrawLine>(false);
    return drawer && drawer->isActiveAndEnabled() ? drawer : nullptr;
}

std::vector<engine::Vector2> DrawLine::StrokeOfThisRelease() const {
    if (releasedFrame_ == engine::Time::frameCount) return released_;
    // The level's check ran first this frame: the line still holds the stroke.
    if (strokeBegun_ && engine::Input::GetMouseButtonUp(0)) return fingerPositions;
    return {};
}

void DrawLine::ShowFailedStroke(const drawmode::Verdict& why) {
    failPending_ = true;
    failedWhy_ = why;
}

void DrawLine::LateUpdate() {
    if (!failPending_) return;
    failPending_ = false;
    if (releasedFrame_ == engine::Time::frameCount) PresentFailedStroke();
}

std::vector<engine::Vector2> DrawLine::FailureMark(const drawmode::Verdict& why) {
    // The region that was missed or crossed lights up whole; a place alone gets a small ring.
    if (why.region) return why.region->Outline();
    if (why.at) return drawmode::Region::Circle(*why.at, kFailMarkRadius).Outline();
    return {};
}

void DrawLine::PresentFailedStroke() {
    // Two points are the press point twice: the tip never moved, so nothing was tried.
    if (released_.size() <= 2 || !currentLine || !lineRenderer) return;
    engine::GameObject& line = *currentLine;
    engine::LineRenderer& renderer = *lineRenderer;
    // The failure keeps this line; the next stroke gets a fresh one at once.
    ResetLine();
    if (auto* collider = line.GetComponent<engine::EdgeCollider2D>()) collider->SetEnabled(false);
    renderer.SetPositionCount(static_cast<int>(released_.size()));
    for (size_t i = 0; i < released_.size(); ++i)
        renderer.SetPosition(static_cast<int>(i), engine::Vector3(released_[i]));
    line.SetActive(true);
    auto* failure = line.GetComponent<FailedStroke>();
    if (!failure) failure = line.AddComponent<FailedStroke>();
    failure->PlayMarked(FailureMark(failedWhy_));
    GameManager::Instance()->PlaySoundFail();
    stored_switch::Buzz(kFailVibrationMs);
    released_.clear();
}
