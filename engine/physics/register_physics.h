#pragma once
/// Registers Rigidbody2D and the collider types with their fields, so content files, `--set`
/// and the state dump reach them. The shared fields of every collider (isTrigger, offset,
/// enabled) are registered under "Collider2D" too.

namespace engine {

class TypeRegistry;

void registerPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
