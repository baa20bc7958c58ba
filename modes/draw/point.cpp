/*
 * Reports the drawn line's entries to the level and plays the hint animation on the animator that
 * Start finds.
 */
#include "modes/draw/point.h"

#include "engine/render/animator.h"
#include "modes/draw/line_tag.h"
#include "modes/level_manager.h"

void Point::Start() {
    anim = GetComponent<engine::Animator>();
}

void Point::OnTriggerEnter2D(engine::Collider2D& other) {
    // Every entry counts: a path may pass the same point twice.
    if (!drawmode::IsDrawnLine(other)) return;
    if (LevelManager* level = drawmode::LevelOf(*this)) level->SuccessPoint();
}

void Point::CallAnim(float time, float timeloop) {
    InvokeRepeating("PlayAnim", time, timeloop);
}

void Point::PlayAnim() {
    // The repeat can come due after a win has hidden the points, hence the test for an active
    // object.
    if (gameObject().activeInHierarchy() && anim) anim->Play("PointAnimation");
}
