#pragma once
/// The physics module in the frame loop: one PhysicsStep per fixed step runs the simulation and
/// delivers trigger entries (see physics_scene.h for the order); OnReset starts over with an
/// empty physics world and default Physics2D settings.
///
/// Wiring: registerPhysicsTypes(TypeRegistry::Get()) once at start-up, and
/// Engine::Get().AddSystem(&PhysicsSystem::Get()).

#include "engine/core/engine.h"

namespace engine {

class PhysicsSystem : public EngineSystem {
  public:
    /// The instance the application plugs into the engine.
    static PhysicsSystem& Get();

    void PhysicsStep(float fixedDelta) override;
    void OnReset() override;
};

}  // namespace engine
