// Shapes follow their object's transform, and awkward geometry neither aborts nor loses contacts.

#include <cmath>
#include <limits>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Checks that collider shapes follow position, rotation and scale, and that unusual geometry gets
// through the simulation. Most tests place a small trigger as a probe, move or reshape another
// object, run frames and count the entries recorded by the probe. The placement table does this
// for one box under different transforms. Later tests use repeated, tiny, concave, degenerate and
// non-finite input; the last of them needs only to finish its frames.
struct PlacementCase {
    const char* name;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 probe;  // where a small trigger sits
    bool touches;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// A 1 x 0.2 box, placed by its transform, against a small probe.
const PlacementCase kPlacements[] = {
    {"Moved", {5, 0, 0}, 0, {1, 1, 1}, {5.4f, 0}, true},
    {"MovedAway", {5, 0, 0}, 0, {1, 1, 1}, {0, 0}, false},
    {"Rotated", {0, 0, 0}, 90, {1, 1, 1}, {0, 0.4f}, true},
    {"RotatedAway", {0, 0, 0}, 90, {1, 1, 1}, {0.4f, 0}, false},
    {"Scaled", {0, 0, 0}, 0, {4, 1, 1}, {1.8f, 0}, true},
    {"ScaledAndRotated", {0, 0, 0}, 90, {4, 1, 1}, {0, 1.8f}, true},
    {"Mirrored", {0, 0, 0}, 0, {-4, 1, 1}, {-1.8f, 0}, true},
    {"ScaledToNothing", {0, 0, 0}, 0, {0, 0, 1}, {0, 0}, false},
};

class Placement : public PhysicsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, ShapeFollowsTheTransformSetByCode) {
    const PlacementCase& c = GetParam();
    GameObject* probe = MakePoint("Probe", c.probe, 0.05f);
    // The bar starts far from every probe, so the first frame records nothing and a later entry
    // can come only from the new transform.
    GameObject* bar = Make("Bar", {-20, -20});
    AddBody(bar, RigidbodyType2D::Kinematic);
    bar->AddComponent<BoxCollider2D>()->size = {1, 0.2f};
    Frames();
    // The unscaled bar reaches 0.5 along its length and 0.1 across. Turned by 90 degrees it covers
    // (0, 0.4) but stays clear of (0.4, 0), even with the probe's radius of 0.05. A scale of 4
    // extends the reach to 2, past the probe at 1.8, and a scale of 0 leaves nothing to touch.
    bar->transform().localPosition = c.position;
    bar->transform().localEulerAngles = {0, 0, c.rotation};
    bar->transform().localScale = c.scale;
    Frames();
    EXPECT_EQ(Log(probe).CountOf("Bar"), c.touches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Transforms, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ParentMovesChildColliders) {
    GameObject* probe = MakePoint("Probe", {10, 3}, 0.1f);
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", {2, 0}, root);
    AddBody(child, RigidbodyType2D::Kinematic);
    child->AddComponent<CircleCollider2D>()->radius = 0.2f;
    Frames();
    root->transform().localPosition = {10, 1, 0};
    root->transform().localEulerAngles = {0, 0, 90};  // the child's (2, 0) turns to (0, 2)
    Frames();
    // The child ends at (10, 1) + (0, 2) = (10, 3), the centre of the probe.
    EXPECT_EQ(Log(probe).CountOf("Child"), 1);
}

TEST_F(PhysicsTest, CrowdedAndRepeatedLinePointsNeitherAbortNorMissTheEntry) {
    GameObject* point = MakePoint("Point", {1, 0}, 0.2f);
    EdgeCollider2D* line = MakeLine();
    // The stroke starts with no length at all, then gains every new point twice.
    std::vector<Vector2> stroke = {{0, 0}, {0, 0}, {0, 0}};
    for (int i = 1; i <= 400; ++i) {
        stroke.push_back({0.003f * static_cast<float>(i), 0});  // far closer than 0.005 apart
        stroke.push_back(stroke.back());
        line->SetPoints(stroke);
        Frames();
    }
    // The line ends at 400 * 0.003 = 1.2 and reaches the circle's near side, 0.8, after about 267
    // steps. It is replaced on each later step while still inside, which must not count again.
    EXPECT_EQ(LineEntries(point), 1);
}

TEST_F(PhysicsTest, TinyScaleSqueezesLinePointsTogetherSafely) {
    GameObject* point = MakePoint("Point", {0.001f, 0}, 0.05f);
    EdgeCollider2D* line = MakeLine({{0, 0}, {1, 0}, {1, 0.5f}, {2, 0}});
    // The whole line shrinks to a length of 0.002, well inside the probe's radius of 0.05.
    line->transform().localScale = {0.001f, 0.001f, 1};
    Frames();
    EXPECT_EQ(LineEntries(point), 1);
}

TEST_F(PhysicsTest, SinglePointLineTouchesWhatIsUnderIt) {
    GameObject* point = MakePoint("Point", {0, 0});
    // The point lies about 0.14 from the circle's centre, within its radius of 0.3.
    MakeLine({{0.1f, 0.1f}});
    Frames();
    EXPECT_EQ(LineEntries(point), 1);
}

TEST_F(PhysicsTest, ConcavePolygonCountsOnlyWhereItHasArea) {
    // An L shape: the notch at the upper right is empty.
    GameObject* inside = MakePoint("InArm", {1.5f, 0.5f}, 0.05f);
    // (1.5, 1.5) lies on the straight line from (2, 1) to (1, 2), so a shape that filled in the
    // notch as a convex hull would touch this probe.
    GameObject* notch = MakePoint("InNotch", {1.5f, 1.5f}, 0.05f);
    GameObject* shape = Make("L");
    AddBody(shape, RigidbodyType2D::Kinematic);
    shape->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1},
                                                        {1, 1}, {1, 2}, {0, 2}};
    Frames();
    EXPECT_EQ(Log(inside).CountOf("L"), 1);
    EXPECT_EQ(Log(notch).CountOf("L"), 0);
}

TEST_F(PhysicsTest, DegenerateShapesAreSkippedWithoutAborting) {
    const std::vector<std::vector<Vector2>> outlines = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}},                  // collinear
        {{0, 0}, {0.001f, 0}, {0, 0.001f}},        // below the solver's tolerance
        {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 1}},  // repeats
    };
    for (const auto& outline : outlines) {
        GameObject* o = Make("Degenerate");
        AddBody(o, RigidbodyType2D::Kinematic);
        o->AddComponent<PolygonCollider2D>()->points = outline;
    }
    GameObject* o = Make("Flat");
    o->AddComponent<BoxCollider2D>()->size = {0, 1};
    GameObject* far = Make("Far", {std::numeric_limits<float>::quiet_NaN(), 0});
    far->AddComponent<CircleCollider2D>();
    MakeLine({{0, 0}, {std::numeric_limits<float>::infinity(), 0}});
    Frames(3);
    // Getting here is the whole check: an abort in any of the three frames would end the run
    // earlier.
    SUCCEED();
}

}  // namespace
}  // namespace physics_test
