/*
 * Turns a press into one short physics query at the finger's world point and logs what it meets.
 */
#include "modes/glass/raycast_click.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "modes/finger.h"

void RaycastClick::FixedUpdate() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    auto origin = finger::WorldPoint(engine::Camera::main());
    if (!origin) return;
    // The ray runs 0.1 units downwards, so it reaches only colliders at or just below the point.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(*origin, {0, -1}, 0.1f);
    if (!hit) return;
    engine::GameObject& object = hit.collider->gameObject();
    engine::Debug::Log("Hit " + object.name());
    if (object.CompareTag("Imposter")) engine::Debug::Log("Click Imposter");
}
