/*
 * Connects the engine's fixed step and reset to the one PhysicsScene.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem* system = new PhysicsSystem();  // lives to the end of the process
    return *system;
}

void PhysicsSystem::PhysicsStep(float fixedDelta) {
    PhysicsScene::Get().Step(fixedDelta);
}

void PhysicsSystem::OnReset() {
    PhysicsScene::Get().Reset();
    // The settings are statics outside the scene, so resetting the scene alone would leave them
    // changed.
    Physics2D::ResetSettings();
}

}  // namespace engine
