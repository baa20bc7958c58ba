/*
 * Keeps PhysicsScene membership in step with the component: enabling adds it, disabling or
 * destruction removes it.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/physics_scene.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    PhysicsScene::Get().Remove(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsScene::Get().Add(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsScene::Get().Remove(*this);
}

}  // namespace engine
