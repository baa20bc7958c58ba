/*
 * Binds the members of the physics components to string names in the TypeRegistry that the caller
 * passes in. A shared helper adds the fields common to the colliders and returns its builder, so
 * that registerPhysicsTypes can chain each shape's own field onto it. Nothing is kept here; the
 * result lives in the registry.
 */
#include "engine/physics/register_physics.h"

#include "engine/core/type_registry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

template <class T>
TypeBuilder<T> AddCollider(TypeRegistry& r, const std::string& name) {
    TypeBuilder<T> builder = r.add<T>(name);
    // "enabled" is a property rather than a field, so that writing it runs SetEnabled.
    builder.field("isTrigger", &Collider2D::isTrigger)
        .field("offset", &Collider2D::offset)
        .template property<bool>("enabled", &Component::enabled, &Component::SetEnabled);
    // The base is told apart by its name string, not by T, so that it does not list itself as its
    // parent.
    if (name != "Collider2D") builder.inherits("Collider2D");
    return builder;
}

void RegisterRigidbody(TypeRegistry& r) {
    r.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("simulated", &Rigidbody2D::simulated)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("drag", &Rigidbody2D::drag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("freezeRotation", &Rigidbody2D::freezeRotation)
        .field("velocity", &Rigidbody2D::velocity)
        .field("angularVelocity", &Rigidbody2D::angularVelocity)
        .property<bool>("enabled", &Component::enabled, &Component::SetEnabled);
}

}  // namespace

void registerPhysicsTypes(TypeRegistry& r) {
    RegisterRigidbody(r);
    AddCollider<Collider2D>(r, "Collider2D");
    AddCollider<CircleCollider2D>(r, "CircleCollider2D").field("radius", &CircleCollider2D::radius);
    AddCollider<BoxCollider2D>(r, "BoxCollider2D").field("size", &BoxCollider2D::size);
    AddCollider<PolygonCollider2D>(r, "PolygonCollider2D")
        .field("points", &PolygonCollider2D::points);
    // Unlike the polygon's plain field, these points are written through SetPoints.
    AddCollider<EdgeCollider2D>(r, "EdgeCollider2D")
        .property<std::vector<Vector2>>("points", &EdgeCollider2D::points,
                                        &EdgeCollider2D::SetPoints);
}

}  // namespace engine
