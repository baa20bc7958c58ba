#include <algorithm>

#include "engine/physics/box2d_world_impl.h"
#include "engine/physics/collider2d.h"

namespace engine {

namespace {

constexpr float kFriction = 0.4f;
// Box2D asserts on polygons it cannot make convex; anything this thin takes no part.
constexpr float kMinPolygonArea = 1e-5f;

// A body keeps its fixtures in a singly linked list, newest first: removing the newest first
// keeps each removal at the head of the list instead of walking it.
void DestroyNewestFirst(b2Body& body, std::vector<b2Fixture*>& fixtures) {
    for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) body.DestroyFixture(*it);
    fixtures.clear();
}

b2Fixture* AddFixture(ColliderFixtures& cf, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = cf.trigger;
    def.density = 1;
    def.friction = kFriction;
    def.userData.pointer = reinterpret_cast<uintptr_t>(cf.owner);
    return cf.record->body->CreateFixture(&def);
}

float TwiceArea(const std::vector<b2Vec2>& p) {
    float sum = 0;
    for (size_t i = 0; i < p.size(); ++i) sum += b2Cross(p[i], p[(i + 1) % p.size()]);
    return sum;
}

bool FarApart(const std::vector<b2Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (b2DistanceSquared(p[i], p[j]) < b2_linearSlop * b2_linearSlop) return false;
    return true;
}

// What b2PolygonShape::Set accepts without aborting.
bool SafePolygon(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    for (b2Vec2 v : p)
        if (!v.IsValid()) return false;
    return FarApart(p) && std::fabs(TwiceArea(p)) * 0.5f >= kMinPolygonArea;
}

void AddCircle(ColliderFixtures& cf, const ColliderGeometry::Circle& c) {
    float radius = c.radius * cf.frame.MaxScale();
    Vector2 center = cf.frame.Apply(c.center);
    if (!(radius >= 0) || !std::isfinite(radius) || !IsFinite(center)) return;
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    cf.solids.push_back(AddFixture(cf, shape));
}

void AddPolygon(ColliderFixtures& cf, const std::vector<Vector2>& points) {
    std::vector<b2Vec2> p;
    p.reserve(points.size());
    for (Vector2 v : points) p.push_back(ToB2(cf.frame.Apply(v)));
    if (!SafePolygon(p)) return;
    b2PolygonShape shape;
    shape.Set(p.data(), static_cast<int32>(p.size()));
    cf.solids.push_back(AddFixture(cf, shape));
}

void AddSegment(ColliderFixtures& cf, Vector2 a, Vector2 b, size_t start) {
    Vector2 p = cf.frame.Apply(a), q = cf.frame.Apply(b);
    if (!IsFinite(p) || !IsFinite(q)) return;
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(p), ToB2(q));
    cf.segments.push_back(AddFixture(cf, shape));
    cf.segmentStart.push_back(start);
}

void RebuildSolids(ColliderFixtures& cf) {
    DestroyNewestFirst(*cf.record->body, cf.solids);
    for (const auto& c : cf.wanted.circles) AddCircle(cf, c);
    for (const auto& poly : cf.wanted.polygons) AddPolygon(cf, poly);
}

// Segments whose points both lie in the part of the line that did not change are kept, so a
// line growing at its end only adds its new segments.
size_t UnchangedSegments(const std::vector<Vector2>& before, const std::vector<Vector2>& now) {
    if (before.size() < 2 || now.size() < 2) return 0;
    auto [a, b] = std::mismatch(before.begin(), before.end(), now.begin(), now.end());
    size_t prefix = static_cast<size_t>(a - before.begin());
    return prefix > 0 ? prefix - 1 : 0;
}

void DropSegmentsFrom(ColliderFixtures& cf, size_t first) {
    while (!cf.segments.empty() && cf.segmentStart.back() >= first) {
        cf.record->body->DestroyFixture(cf.segments.back());
        cf.segments.pop_back();
        cf.segmentStart.pop_back();
    }
}

void UpdateSegments(ColliderFixtures& cf) {
    const std::vector<Vector2>& line = cf.wanted.polyline;
    size_t keep = UnchangedSegments(cf.built.polyline, line);
    DropSegmentsFrom(cf, keep);
    for (size_t k = keep; k + 1 < line.size(); ++k)
        if (!(line[k] == line[k + 1])) AddSegment(cf, line[k], line[k + 1], k);
    // A line that has not moved yet is a zero-length segment: it still touches what is under it.
    if (cf.segments.empty() && !line.empty()) AddSegment(cf, line[0], line[0], 0);
}

void StartOver(ColliderFixtures& cf, BodyRecord& record, bool trigger) {
    if (cf.record) DestroyFixtures(cf);
    cf.record = &record;
    cf.trigger = trigger;
    cf.frame = record.pose.frame;
    cf.built.Clear();
}

}  // namespace

void DestroyFixtures(ColliderFixtures& cf) {
    DestroyNewestFirst(*cf.record->body, cf.segments);
    DestroyNewestFirst(*cf.record->body, cf.solids);
    cf.segmentStart.clear();
}

void Box2DWorld::SyncCollider(Collider2D& collider) {
    BodyRecord* record = impl_->FindBody(collider.gameObject());
    if (!record) return;
    ColliderFixtures& cf = impl_->colliders[&collider];
    cf.owner = &collider;
    bool fresh = cf.record != record || cf.trigger != collider.isTrigger ||
                 !cf.frame.Near(record->pose.frame);
    // A shape that says it has not changed is neither fetched nor compared: a long line held
    // still costs nothing per step.
    const uint64_t version = collider.shapeVersion();
    if (!fresh && version != 0 && collider.offset == cf.builtOffset) {
        if (version == cf.builtVersion) return;
        // A line that only grew keeps its segments and adds the new ones, as UpdateSegments
        // would after comparing the whole line.
        std::vector<Vector2>& line = cf.built.polyline;
        const size_t before = line.size();
        if (before >= 2 && cf.built.polygons.empty() && cf.built.circles.empty() &&
            collider.AppendPointsSince(cf.builtVersion, line)) {
            for (size_t k = before - 1; k + 1 < line.size(); ++k)
                if (!(line[k] == line[k + 1])) AddSegment(cf, line[k], line[k + 1], k);
            cf.builtVersion = version;
            if (line.size() > before && record->dynamic()) record->body->SetAwake(true);
            return;
        }
    }
    collider.GetGeometry(cf.wanted);
    cf.builtVersion = version;
    cf.builtOffset = collider.offset;
    if (fresh) StartOver(cf, *record, collider.isTrigger);
    bool solidsChanged = fresh || !cf.wanted.SameSolids(cf.built);
    bool lineChanged = fresh || cf.wanted.polyline != cf.built.polyline;
    if (solidsChanged) RebuildSolids(cf);
    if (lineChanged) UpdateSegments(cf);
    std::swap(cf.built, cf.wanted);
    // A sleeping body would not notice its new shapes.
    if ((solidsChanged || lineChanged) && record->dynamic()) record->body->SetAwake(true);
}

void Box2DWorld::ReleaseCollider(const Collider2D& collider) {
    auto it = impl_->colliders.find(&collider);
    if (it == impl_->colliders.end()) return;
    if (it->second.record) DestroyFixtures(it->second);
    impl_->colliders.erase(it);
}

}  // namespace engine
