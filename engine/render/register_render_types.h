#pragma once
/// Registers every drawing component with its content fields and operations.

namespace engine {

class TypeRegistry;

/// Camera, Renderer (abstract base), SpriteRenderer, LineRenderer, MeshFilter, MeshRenderer,
/// ParticleSystem, ParticleSystemRenderer, Animator. Every renderer dumps `sortingOrder` (and
/// the loader's `enabled`); sprites their `color`; animators their `currentState`.
void registerRenderTypes(TypeRegistry& registry);

}  // namespace engine
