/*
 * Carries state between game objects and their Box2D bodies. SyncBody pushes type, then pose, then
 * velocity into the body, and WriteBack copies the body's position, angle and velocities back.
 * Both directions store what they last exchanged in the BodyRecord, and comparing against it tells
 * a change made by game code from the simulation's own.
 */
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_world_impl.h"

namespace engine {

namespace {

b2BodyType TypeFor(const Rigidbody2D* body) {
    if (!body) return b2_staticBody;
    switch (body->bodyType) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

void ApplyDynamicSettings(b2Body& b, const Rigidbody2D& body) {
    b.SetGravityScale(body.gravityScale);
    b.SetLinearDamping(body.drag);
    b.SetAngularDamping(body.angularDrag);
    // Changing this flag makes Box2D zero the spin and recompute the mass, so it is touched only
    // on a real change.
    if (b.IsFixedRotation() != body.freezeRotation) b.SetFixedRotation(body.freezeRotation);
}

}  // namespace

void Box2DWorld::SyncBody(GameObject& object, Rigidbody2D* ownBody) {
    BodyRecord& record = impl_->BodyFor(object);
    // An object reached again within the same pass has already been synced.
    if (record.pass == impl_->pass) return;
    record.pass = impl_->pass;
    ApplyBodyType(record, ownBody);
    ApplyPose(record, PoseOf(object.transform()));
    if (record.dynamic()) ApplyMotion(record, *ownBody);
}

void ApplyBodyType(BodyRecord& record, Rigidbody2D* ownBody) {
    b2BodyType type = TypeFor(ownBody);
    // Read before SetType below, which would hide the transition.
    bool becameDynamic = type == b2_dynamicBody && record.body->GetType() != b2_dynamicBody;
    if (record.body->GetType() != type) record.body->SetType(type);
    // The reference stays empty for static and kinematic bodies, so WriteBack returns early for
    // them.
    record.rigidbody = type == b2_dynamicBody ? Ref<Rigidbody2D>(ownBody) : Ref<Rigidbody2D>();
    if (type != b2_dynamicBody) return;
    ApplyDynamicSettings(*record.body, *ownBody);
    if (becameDynamic) record.motionStale = true;
}

// Bodies follow their transform whenever it was moved by anything but the simulation.
void ApplyPose(BodyRecord& record, const BodyPose& pose) {
    if (!IsFinite(pose.position) || !std::isfinite(pose.angle)) return;
    if (!pose.SamePlacement(record.pose)) {
        record.body->SetTransform(ToB2(pose.position), pose.angle);
        if (record.dynamic()) record.body->SetAwake(true);
    }
    // Stored even when the placement is the same, because the frame may have changed and
    // SyncCollider reads it from here.
    record.pose = pose;
}

void ApplyMotion(BodyRecord& record, Rigidbody2D& body) {
    float spin = body.angularVelocity * Mathf::Deg2Rad;
    bool same = body.velocity == record.velocity && spin == record.angularVelocity;
    // motionStale forces the velocities in after a switch to dynamic, even if they equal the
    // recorded ones.
    if (same && !record.motionStale) return;
    record.motionStale = false;
    record.body->SetLinearVelocity(ToB2(body.velocity));
    record.body->SetAngularVelocity(spin);
    record.body->SetAwake(true);
    record.velocity = body.velocity;
    record.angularVelocity = spin;
}

void WriteBack(BodyRecord& record) {
    Rigidbody2D* body = record.rigidbody.get();
    GameObject* object = record.object.get();
    if (!body || !object) return;
    Transform& t = object->transform();
    Vector2 p = FromB2(record.body->GetPosition());
    t.SetPosition({p.x, p.y, t.position().z});
    if (!body->freezeRotation) {
        float parentTurn = t.parent() ? t.parent()->rotationZ() : 0.0f;
        // The local angle is relative to the parent: a body at 90 degrees under a parent turned 30
        // gets 60.
        t.localEulerAngles.z = record.body->GetAngle() * Mathf::Rad2Deg - parentTurn;
    }
    // Taken from the transform rather than the body, so the next ApplyPose compares like with like
    // and rounding does not look like a move.
    record.pose = PoseOf(t);
    record.velocity = FromB2(record.body->GetLinearVelocity());
    record.angularVelocity = record.body->GetAngularVelocity();
    body->velocity = record.velocity;
    body->angularVelocity = record.angularVelocity * Mathf::Rad2Deg;
}

}  // namespace engine
