/*
 * Runs the eraser stroke of Delete levels. A touch starts it, each frame's step moves the brush
 * towards the finger and either looks for a picture under it or works on the one it holds, and
 * lifting the finger ends it. Update and CheckWin both go through StepOnce, so a frame is stepped
 * once whichever of them comes first. The pictures come in through AddObjectEraser, and a new
 * level drops the held one.
 */
#include "modes/eraser.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/hint_object.h"
#include "levelflow/level_manager.h"

using engine::Vector2;

namespace {

bool InDeleteMode() {
    return GamePlayManager::Instance()->gameMode == GameMode::Delete;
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
    if (!cam) cam = engine::Camera::main();
    if (!cam) return false;
    const Vector2 screen = engine::Input::mousePosition();
    out = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    return true;
}

void Eraser::EventOnMouseDown() {
    GamePlayManager* game = GamePlayManager::Instance();
    if (game->gameMode != GameMode::Delete || game->gameState != GameState::Playing) return;
    if (!FingerWorldPoint(mouse)) return;
    transform().SetPosition({mouse.x, mouse.y, 0});
    // Smoothing starts from the touch itself; otherwise the brush would glide in from where the
    // last stroke ended.
    cachePos = mouse;
    if (eraserRender) eraserRender->SetEnabled(true);
    isMouseDown = true;
    for (auto& entry : objectErasers)
        if (entry && entry->hintObject) entry->hintObject->CancelHint();
    game->CheckHintTut();
}

void Eraser::StepOnce() {
    if (steppedFrame_ == engine::Time::frameCount) return;
    steppedFrame_ = engine::Time::frameCount;
    Step();
}

void Eraser::Step() {
    if (!isMouseDown || !InDeleteMode()) return;
    Vector2 finger;
    if (FingerWorldPoint(finger)) {
        mouse = finger + offset;
        // Moves a share of the remaining way each frame: with smoothMouse 0.25, a brush at x 0 and
        // a finger at 4 it goes to 1, then to 1.75.
        vector = cachePos + (mouse - cachePos) * engine::Mathf::Clamp01(smoothMouse);
        transform().SetPosition({vector.x, vector.y, 0});
        cachePos = vector;
        if (checkCollisionTexture)
            StepOnHeldPicture();
        else
            FindPictureUnderBrush();
    }
    // Tested after the move, so the frame of the release still erases, and outside the camera
    // test, so a stroke ends even without a camera.
    if (engine::Input::GetMouseButtonUp(0)) EndStroke();
}

void Eraser::StepOnHeldPicture() {
    ObjectEraser* picture = curObjectEraser.get();
    if (!picture) {
        checkCollisionTexture = false;
        return;
    }
    if (picture->isFirstLastPos)
        picture->UpdateTexture(vector, erSize);
    else
        picture->UpdateLastPos(vector);
    // Once the brush has left the picture it is let go, and the next step searches the list again.
    if (!picture->CheckCollision({vector.x, vector.y, 0})) {
        curObjectEraser.reset();
        checkCollisionTexture = false;
    }
}

// Selecting a picture takes this whole frame; its first start pixel comes in the next.
void Eraser::FindPictureUnderBrush() {
    // The first picture in the list that the brush touches is taken, so list order decides between
    // overlapping ones.
    for (auto& entry : objectErasers) {
        ObjectEraser* picture = entry.get();
        if (!picture) continue;
        picture->isFirstLastPos = false;
        if (picture->CheckCollision({vector.x, vector.y, 0})) {
            curObjectEraser = picture;
            checkCollisionTexture = true;
            return;
        }
    }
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
    checkCollisionTexture = false;
    curObjectEraser.reset();
}

// Pictures of a level that is gone take no part; with none left alive there is nothing that a
// stroke could have solved.
bool Eraser::CheckWin() {
    // Brings this frame's erasing in before judging, in case Update has not run yet.
    StepOnce();
    bool all = true;
    int judged = 0;
    for (auto& entry : objectErasers) {
        if (!entry) continue;
        // Checkdone stands before `&&` so that it runs for every living picture, even after one
        // was found unfinished.
        all = entry->Checkdone() && all;
        ++judged;
    }
    return judged > 0 && all;
}
