/*
 * Forwards queries and syncs to the one PhysicsScene; the settings live here as statics, which the
 * scene reads as it queries and steps.
 */
#include "engine/physics/physics2d.h"

#include "engine/physics/physics_scene.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    return PhysicsScene::Get().Raycast(origin, direction, distance);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    return PhysicsScene::Get().OverlapPoint(point);
}

void Physics2D::SyncTransforms() {
    PhysicsScene::Get().SyncTransforms();
}

void Physics2D::ResetSettings() {
    gravity = {0, -9.81f};
    queriesHitTriggers = true;
    queriesStartInColliders = true;
}

}  // namespace engine
