#pragma once
/// Inside of the Box2D back-end, shared by the box2d_*.cpp files only.

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/box2d_world.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline uint64_t KeyOf(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}
inline Collider2D* OwnerOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

/// One game object's body.
struct BodyRecord {
    b2Body* body = nullptr;
    Ref<GameObject> object;
    Ref<Rigidbody2D> rigidbody;  // set while the body is Dynamic
    BodyPose pose;               // last pose taken from, or written to, the transform
    Vector2 velocity;            // last velocities exchanged with the Rigidbody2D
    float angularVelocity = 0;   // radians per second
    uint64_t pass = 0;           // last sync pass that asked for the body
    bool motionStale = false;    // the component's velocities must reach the body
    bool dynamic() const { return body->GetType() == b2_dynamicBody; }
};

/// One collider's fixtures and the geometry they were built from.
struct ColliderFixtures {
    Collider2D* owner = nullptr;
    BodyRecord* record = nullptr;
    ShapeFrame frame;
    bool trigger = false;
    std::vector<b2Fixture*> solids;
    std::vector<b2Fixture*> segments;
    std::vector<size_t> segmentStart;  // index of each segment's first point, ascending
    ColliderGeometry built;
    uint64_t builtVersion = 0;  // the collider's shapeVersion() that `built` came from
    Vector2 builtOffset;
    ColliderGeometry wanted;  // scratch, kept to reuse its storage
};

struct Box2DWorld::Impl {
    b2World world{b2Vec2(0, -9.81f)};
    std::map<uint64_t, std::unique_ptr<BodyRecord>> bodies;  // ordered: repeatable passes
    std::unordered_map<const Collider2D*, ColliderFixtures> colliders;
    uint64_t pass = 0;

    BodyRecord* FindBody(const GameObject& object);
    BodyRecord& BodyFor(GameObject& object);
    void DestroyBody(std::map<uint64_t, std::unique_ptr<BodyRecord>>::iterator it);
};

// box2d_bodies.cpp
void ApplyBodyType(BodyRecord& record, Rigidbody2D* ownBody);
void ApplyPose(BodyRecord& record, const BodyPose& pose);
void ApplyMotion(BodyRecord& record, Rigidbody2D& body);
void WriteBack(BodyRecord& record);

// box2d_shapes.cpp
void DestroyFixtures(ColliderFixtures& fixtures);

}  // namespace engine
