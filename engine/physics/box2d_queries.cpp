/*
 * Answers overlap, ray and point questions against the Box2D world. Overlap and point queries
 * first collect fixtures by bounding box, then test the exact shape, and report each collider once
 * even if several of its fixtures match. Results are Collider2D pointers obtained through OwnerOf.
 */
#include <algorithm>

#include "engine/physics/box2d_world_impl.h"

namespace engine {

namespace {

// Lets a lambda serve as Box2D's callback; returning false from it would end the query early.
template <class Fn>
class QueryCallback final : public b2QueryCallback {
  public:
    explicit QueryCallback(Fn fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn_(fixture); }

  private:
    Fn fn_;
};

template <class Fn>
void Query(const b2World& world, const b2AABB& box, Fn fn) {
    QueryCallback<Fn> callback(std::move(fn));
    world.QueryAABB(&callback, box);
}

bool Holds(const std::vector<Collider2D*>& list, const Collider2D* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Bounding boxes in the tree are padded, so a box match alone does not prove contact. Child index
// 0 suffices because circles, polygons and edges have one child each.
bool Touch(b2Fixture* a, b2Fixture* b) {
    return b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                         b->GetBody()->GetTransform());
}

class NearestHit final : public b2RayCastCallback {
  public:
    explicit NearestHit(bool hitTriggers) : hitTriggers_(hitTriggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (f->IsSensor() && !hitTriggers_) return -1;  // pass through it
        if (!best || fraction < best->fraction)
            best = Box2DWorld::RayHit{OwnerOf(f), FromB2(point), FromB2(normal), fraction};
        // Clips the ray to this hit, since fixtures come in no fixed order: after a hit at 0.6,
        // only nearer ones such as 0.3 matter.
        return fraction;
    }
    std::optional<Box2DWorld::RayHit> best;

  private:
    bool hitTriggers_;
};

}  // namespace

// A collider that has no entry gives an empty list. Triggers count as overlaps here.
void Box2DWorld::FindOverlaps(const Collider2D& collider, std::vector<Collider2D*>& out) const {
    out.clear();
    auto it = impl_->colliders.find(&collider);
    if (it == impl_->colliders.end()) return;
    auto probe = [&](b2Fixture* mine) {
        Query(impl_->world, mine->GetAABB(0), [&](b2Fixture* theirs) {
            Collider2D* other = OwnerOf(theirs);
            if (other != &collider && !Holds(out, other) && Touch(mine, theirs))
                out.push_back(other);
            return true;
        });
    };
    for (b2Fixture* f : it->second.solids) probe(f);
    for (b2Fixture* f : it->second.segments) probe(f);
}

std::optional<Box2DWorld::RayHit> Box2DWorld::RayCast(Vector2 from, Vector2 to,
                                                      bool hitTriggers) const {
    // Box2D asserts on a ray of zero length.
    if (from == to || !IsFinite(from) || !IsFinite(to)) return std::nullopt;
    NearestHit callback(hitTriggers);
    impl_->world.RayCast(&callback, ToB2(from), ToB2(to));
    return callback.best;
}

void Box2DWorld::CollidersAt(Vector2 point, bool hitTriggers, std::vector<Collider2D*>& out) const {
    out.clear();
    if (!IsFinite(point)) return;
    b2AABB box;
    // A box of zero size finds the candidates around the point; TestPoint then decides. Edge
    // shapes never contain a point, so line segments are not reported.
    box.lowerBound = box.upperBound = ToB2(point);
    Query(impl_->world, box, [&](b2Fixture* f) {
        Collider2D* owner = OwnerOf(f);
        if ((hitTriggers || !f->IsSensor()) && !Holds(out, owner) && f->TestPoint(ToB2(point)))
            out.push_back(owner);
        return true;
    });
}

}  // namespace engine
