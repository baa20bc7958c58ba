/*
 * Keeps one Box2D body per game object between sync passes and steps them. BeginSync opens a pass
 * with a new number; a body whose record does not carry that number by EndSync is destroyed.
 * Simulate then advances the world, and WriteBackDynamicBodies hands the results back for Dynamic
 * bodies.
 */
#include "engine/physics/box2d_world_impl.h"

namespace engine {

Box2DWorld::Box2DWorld() : impl_(std::make_unique<Impl>()) {}

// The b2World frees every body and fixture; the records pointing at them go with it.
Box2DWorld::~Box2DWorld() = default;

void Box2DWorld::BeginSync() {
    ++impl_->pass;
}

void Box2DWorld::EndSync() {
    for (auto it = impl_->bodies.begin(); it != impl_->bodies.end();) {
        // DestroyBody erases `it` from the map, so its successor is taken first.
        auto next = std::next(it);
        if (it->second->pass != impl_->pass) impl_->DestroyBody(it);
        it = next;
    }
}

void Box2DWorld::Simulate(float dt, Vector2 gravity) {
    // Written this way round so that a NaN dt is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    impl_->world.SetGravity(ToB2(gravity));
    impl_->world.Step(dt, 8, 3);
}

void Box2DWorld::WriteBackDynamicBodies() {
    for (auto& [key, record] : impl_->bodies)
        if (record->pass == impl_->pass && record->dynamic()) WriteBack(*record);
}

size_t Box2DWorld::bodyCount() const {
    return impl_->bodies.size();
}

BodyRecord* Box2DWorld::Impl::FindBody(const GameObject& object) {
    auto it = bodies.find(KeyOf(object.id()));
    return it == bodies.end() ? nullptr : it->second.get();
}

BodyRecord& Box2DWorld::Impl::BodyFor(GameObject& object) {
    auto& slot = bodies[KeyOf(object.id())];
    if (slot) return *slot;
    slot = std::make_unique<BodyRecord>();
    BodyPose pose = PoseOf(object.transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    // With a non-finite pose the definition keeps Box2D's defaults, origin and zero angle.
    if (IsFinite(pose.position) && std::isfinite(pose.angle)) {
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
    }
    slot->body = world.CreateBody(&def);
    slot->object = Ref<GameObject>(object);
    slot->pose = pose;
    return *slot;
}

void Box2DWorld::Impl::DestroyBody(std::map<uint64_t, std::unique_ptr<BodyRecord>>::iterator it) {
    BodyRecord* record = it->second.get();
    // Destroying a body frees its fixtures, so colliders must drop their pointers first.
    for (auto& [collider, fixtures] : colliders)
        if (fixtures.record == record) {
            DestroyFixtures(fixtures);
            fixtures.record = nullptr;
        }
    world.DestroyBody(record->body);
    bodies.erase(it);
}

}  // namespace engine
