/*
 * Registers colliders with the PhysicsScene while enabled and answers questions about one collider
 * straight from its transform. bounds and OverlapPoint fetch the local shape through GetGeometry
 * and map it to world space at each call, so they need no sync with the back-end. participates
 * builds on attachedRigidbody, which caches its search up the parent chain.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

float MaxScale(const Affine2D& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Counter-clockwise or clockwise alike: inside when the point is on one side of every edge.
bool InsideConvex(const std::vector<Vector2>& poly, const Affine2D& m, Vector2 p) {
    // A zero cross product sets neither flag, so a point on the outline counts as inside.
    bool anyLeft = false, anyRight = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = m.Apply(poly[i]), b = m.Apply(poly[(i + 1) % poly.size()]);
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyLeft = anyLeft || cross > 0;
        anyRight = anyRight || cross < 0;
    }
    return !(anyLeft && anyRight);
}

}  // namespace

Collider2D::~Collider2D() {
    PhysicsScene::Get().Remove(*this);
}

void Collider2D::OnEnable() {
    PhysicsScene::Get().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsScene::Get().Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Each address is mixed in after a multiplication, so the order of ancestors counts and
    // reparenting shows as a changed value.
    uintptr_t chain = 0;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        chain = chain * 1000003u ^ reinterpret_cast<uintptr_t>(o);
    const uint64_t epoch = PhysicsScene::Get().bodyEpoch();
    // The epoch test comes first: removing a Rigidbody2D raises it, so a stale body_ is not
    // dereferenced.
    if (epoch == bodyEpoch_ && chain == bodyChain_ &&
        (!body_ || (body_->isActiveAndEnabled() && !body_->IsDestroying())))
        return body_;
    body_ = nullptr;
    for (const GameObject* o = &gameObject(); o && !body_; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->isActiveAndEnabled())
            body_ = body;
    bodyEpoch_ = epoch;
    bodyChain_ = chain;
    return body_;
}

bool Collider2D::participates() const {
    if (!isActiveAndEnabled()) return false;
    const Rigidbody2D* body = attachedRigidbody();
    return !body || body->simulated;
}

Bounds2D Collider2D::bounds() const {
    ColliderGeometry shape;
    GetGeometry(shape);
    Affine2D m = transform().localToWorld();
    std::vector<Vector2> reach;  // world points the box must hold
    for (const auto& poly : shape.polygons)
        for (Vector2 p : poly) reach.push_back(m.Apply(p));
    for (Vector2 p : shape.polyline) reach.push_back(m.Apply(p));
    for (const auto& c : shape.circles) {
        // Scale (2, 3) on radius 0.5 gives a reach of 1.5 on both axes.
        Vector2 r{c.radius * MaxScale(m), c.radius * MaxScale(m)};
        reach.push_back(m.Apply(c.center) - r);
        reach.push_back(m.Apply(c.center) + r);
    }
    // An edge collider without points lands here and gets a zero-size box at its offset.
    if (reach.empty()) return Bounds2D::FromMinMax(m.Apply(offset), m.Apply(offset));
    Bounds2D box = Bounds2D::FromMinMax(reach[0], reach[0]);
    for (Vector2 p : reach) box = box.Encapsulate(p);
    return box;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    ColliderGeometry shape;
    GetGeometry(shape);
    Affine2D m = transform().localToWorld();
    // The polyline is not consulted, so an edge collider never holds a point.
    for (const auto& c : shape.circles)
        if (Vector2::Distance(m.Apply(c.center), worldPoint) <= c.radius * MaxScale(m)) return true;
    return std::any_of(shape.polygons.begin(), shape.polygons.end(),
                       [&](const auto& poly) { return InsideConvex(poly, m, worldPoint); });
}

}  // namespace engine
