// Ray casts and point tests, as the tap logger and the glasses use them.

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Checks ray casts and point queries against small scenes whose distances can be worked out by
// hand. A table of rays runs through one parameterized test, which builds the same scene for each
// entry and compares the collider, distance, point and normal of the hit. Separate tests cover the
// query switches, objects moved without a frame in between, and point tests on single colliders.
// The switches are static, so a value set in one test would carry over were it not for the engine
// reset in SetUp.
struct RayCase {
    const char* name;
    Vector2 origin;
    Vector2 direction;
    float distance;
    bool hitTriggers;
    const char* expected;  // object hit, or "" for none
    float hitDistance;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

const RayCase kRays[] = {
    {"HitsTheNearerShapeFirst", {-5, 0}, {1, 0}, 20, true, "Ring", 2.5f},
    {"SkipsTriggersWhenAsked", {-5, 0}, {1, 0}, 20, false, "Box", 4.5f},
    {"StopsShortOfEverything", {-5, 0}, {1, 0}, 2, true, "", 0},
    {"DirectionNeedNotBeUnitLength", {-5, 0}, {0.001f, 0}, 20, false, "Box", 4.5f},
    {"MissesSideways", {-5, 0}, {0, 1}, 20, true, "", 0},
    {"StartsInsideTheBox", {0.2f, 0.2f}, {0, -1}, 0.1f, true, "Box", 0},
    {"ReachesTheFarSideOfALine", {8, 1}, {0, -1}, 5, true, "Line", 1},
    {"ReachesTheNearSideOfALine", {8, -1}, {0, 1}, 5, true, "Line", 1},
    {"ZeroDirectionHitsNothing", {0, 0}, {0, 0}, 5, true, "", 0},
};

class Rays : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    void SetUp() override {
        // The base set-up resets the engine, so it has to run before the scene is built.
        PhysicsTest::SetUp();
        Make("Box")->AddComponent<BoxCollider2D>();                            // x in [-0.5, 0.5]
        auto* ring = Make("Ring", {-2, 0})->AddComponent<CircleCollider2D>();  // x in [-2.5, -1.5]
        ring->isTrigger = true;
        Make("Line")->AddComponent<EdgeCollider2D>()->SetPoints({{6, 0}, {10, 0}});
        // This box would span x from -4.5 to -3.5 and be hit at 0.5, ahead of the ring, if
        // inactive objects took part.
        Make("Hidden", {-4, 0})->SetActive(false);
        World::Get().FindByPath("Hidden")->AddComponent<BoxCollider2D>();
    }
};

TEST_P(Rays, FindsTheNearestCollider) {
    const RayCase& c = GetParam();
    Physics2D::queriesHitTriggers = c.hitTriggers;
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
    // A miss has no collider to read, so the checks below must not be reached.
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    // Distances are in world units whatever the length of the direction: (0.001, 0) still reaches
    // the box at 4.5.
    Vector2 dir = c.direction.normalized();
    EXPECT_NEAR(hit.point.x, c.origin.x + dir.x * c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.origin.y + dir.y * c.hitDistance, 1e-4f);
    // This holds for a ray starting inside a shape too, where the distance is 0 and the point is
    // the origin itself.
    EXPECT_LT(Vector2::Dot(hit.normal, dir), 0) << "the normal faces the ray";
}

INSTANTIATE_TEST_SUITE_P(Cases, Rays, ::testing::ValuesIn(kRays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RayStartingInsideCanBeToldToIgnoreThatShape) {
    Make("Box")->AddComponent<BoxCollider2D>();
    Physics2D::queriesStartInColliders = false;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 0.1f));
}

TEST_F(PhysicsTest, QueriesSeeObjectsMovedEarlierInTheFrame) {
    GameObject* box = Make("Box");
    box->AddComponent<BoxCollider2D>();
    Frames();
    box->transform().localPosition = {3, 0, 0};
    // No frame runs after the move, so the query itself has to pick up the new transform.
    EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, -1}, 2));
    EXPECT_TRUE(Physics2D::Raycast({3, 1}, {0, -1}, 2));
}

TEST_F(PhysicsTest, OverlapPointFindsShapesWithAnInside) {
    GameObject* back = Make("Back");
    back->AddComponent<BoxCollider2D>()->size = {4, 4};
    GameObject* front = Make("Front");
    auto* ring = front->AddComponent<CircleCollider2D>();
    ring->isTrigger = true;
    Make("Line")->AddComponent<EdgeCollider2D>()->SetPoints({{5, -1}, {5, 1}});

    // Both shapes contain this point, so the answer depends on the order in which they were
    // enabled.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), back->GetComponent<BoxCollider2D>())
        << "enabled first";
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr) << "a line has no inside";
    back->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), ring);
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), nullptr);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ColliderOverlapPointUsesItsCurrentTransform) {
    GameObject* o = Make("Shape", {2, 0});
    auto* circle = o->AddComponent<CircleCollider2D>();
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {2, 0.2f};
    o->transform().localEulerAngles = {0, 0, 90};  // the bar now stands upright
    o->transform().localScale = {2, 2, 1};
    // The radius of 0.5 doubles with the scale, so the circle reaches from 2 to 3 along x.
    EXPECT_TRUE(circle->OverlapPoint({2.9f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({3.1f, 0}));
    // Scaled, the bar is 4 by 0.4; upright, it covers x from 1.8 to 2.2 and y from -2 to 2.
    EXPECT_TRUE(box->OverlapPoint({2, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({3, 0.1f}));
    EXPECT_FALSE(o->AddComponent<EdgeCollider2D>()->OverlapPoint({2, 0}));
}

}  // namespace
}  // namespace physics_test
