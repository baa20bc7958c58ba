#include "modes/delete/eraser.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "modes/delete/hint_object.h"
#include "modes/finger.h"
#include "modes/mode_host.h"

using engine::Vector2;

namespace {

bool InDeleteMode() {
    ModeHost* host = ModeHost::Current();
    return host && host->playedMode() == GameMode::Delete;
}

}  // namespace

void Eraser::Awake() {
    m_Transform = &transform();
}

void Eraser::Start() {
    cam = engine::Camera::main();
}

void Eraser::Update() {
    StepOnce();
}

bool Eraser::FingerWorldPoint(Vector2& out) {
    auto point = finger::WorldPoint(cam);
    if (point) out = *point;
    return point.has_value();
}

void Eraser::EventOnMouseDown() {
    ModeHost* game = ModeHost::Require("Eraser");
    if (!game || game->playedMode() != GameMode::Delete || game->playState() != GameState::Playing)
        return;
    if (!FingerWorldPoint(mouse)) return;
    transform().SetPosition({mouse.x, mouse.y, 0});
    cachePos = mouse;
    if (eraserRender) eraserRender->SetEnabled(true);
    isMouseDown = true;
    for (auto& entry : objectErasers)
        if (entry && entry->hintObject) entry->hintObject->CancelHint();
    game->CheckHintTut();
}

// StepOnce and CheckWin, with the rest of the verdict, are in modes/delete/delete_rules.cpp.

void Eraser::Step() {
    if (!isMouseDown || !InDeleteMode()) return;
    Vector2 finger;
    if (FingerWorldPoint(finger)) {
        mouse = finger + offset;
        // With smoothMouse at 0.25 and the target resting at x = 8, a brush at 0 moves to 2, then
        // to 3.5; at 1 it lands there at once.
        vector = cachePos + (mouse - cachePos) * engine::Mathf::Clamp01(smoothMouse);
        transform().SetPosition({vector.x, vector.y, 0});
        cachePos = vector;
        if (checkCollisionTexture)
            StepOnHeldPicture();
        else
            FindPictureUnderBrush();
    }
    // Kept outside the position test, so a release without a finger position still ends the
    // stroke.
    if (engine::Input::GetMouseButtonUp(0)) EndStroke();
}

void Eraser::StepOnHeldPicture() {
    ObjectEraser* picture = curObjectEraser.get();
    if (!picture) {
        // The held picture is gone; dropping the flag makes the next step search again.
        checkCollisionTexture = false;
        return;
    }
    if (picture->isFirstLastPos)
        picture->UpdateTexture(vector, erSize);
    else
        picture->UpdateLastPos(vector);
    // Tested after the pixel work, so the step that leaves the picture still clears its way out.
    if (!picture->CheckCollision({vector.x, vector.y, 0})) {
        curObjectEraser.reset();
        checkCollisionTexture = false;
    }
}

// Selecting a picture takes this whole frame; its first start pixel comes in the next. Where
// touch areas overlap, the brush takes the picture it is really on (its extent rather than
// its grown margin, the one drawn on top, the one whose drawing is under the brush); the list
// order only breaks a true tie. Once held, a picture keeps the brush until it leaves the touch
// area, so a scrub that overshoots an edge stays on its picture.
void Eraser::FindPictureUnderBrush() {
    ObjectEraser* found = nullptr;
    ObjectEraser::Claim best;
    for (auto& entry : objectErasers) {
        ObjectEraser* picture = entry.get();
        if (!picture) continue;
        picture->isFirstLastPos = false;
        if (!picture->CheckCollision({vector.x, vector.y, 0})) continue;
        const ObjectEraser::Claim claim = picture->ClaimAt(vector);
        if (!found || claim > best) {
            found = picture;
            best = claim;
        }
    }
    if (!found) return;
    curObjectEraser = found;
    checkCollisionTexture = true;
}

void Eraser::EndStroke() {
    checkCollisionTexture = false;
    isMouseDown = false;
    if (eraserRender) eraserRender->SetEnabled(false);
    for (auto& entry : objectErasers) {
        if (!entry) continue;
        entry->isFirstLastPos = false;
        entry->BackDefault();
    }
}

void Eraser::AddObjectEraser(ObjectEraser& objectEraser) {
    objectErasers.emplace_back(&objectEraser);
}

void Eraser::ResetEraser() {
    objectErasers = {};
}

void Eraser::OnSpawnLevel() {
    // objectErasers is left alone: pictures add themselves in Start, and dead entries are skipped.
    checkCollisionTexture = false;
    curObjectEraser.reset();
}
