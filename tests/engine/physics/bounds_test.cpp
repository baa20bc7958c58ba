// Box bounds in world units, as erasing maps the finger onto a picture's pixels.

#include "physics_fixture.h"

namespace physics_test {
namespace {

// A box with its placement, and the world corners expected from it. The rotation is in degrees
// around z.
struct BoundsCase {
    const char* name;
    Vector2 size;
    Vector2 offset;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 min;
    Vector2 max;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

// In WithOffset the scale of 2 also doubles the offset, so the centre is at x = 3 + 1 = 4 and the
// half width is 2, which gives 2 to 6. QuarterTurn swaps width and height. Mirrored moves the
// centre to x = -0.5, and min must still be the smaller corner, -1.5.
const BoundsCase kBounds[] = {
    {"Plain", {2, 1}, {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {-1, -0.5f}, {1, 0.5f}},
    {"MovedAndScaled", {2, 1}, {0, 0}, {3, 4, 0}, 0, {2, 3, 1}, {1, 2.5f}, {5, 5.5f}},
    {"WithOffset", {2, 1}, {0.5f, 0}, {3, 4, 0}, 0, {2, 1, 1}, {2, 3.5f}, {6, 4.5f}},
    {"QuarterTurn", {2, 1}, {0, 0}, {0, 0, 0}, 90, {1, 1, 1}, {-0.5f, -1}, {0.5f, 1}},
    {"Mirrored", {2, 1}, {0.5f, 0}, {0, 0, 0}, 0, {-1, 1, 1}, {-1.5f, -0.5f}, {0.5f, 0.5f}},
};

class BoxBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoxBounds, AreTheBoxWorldExtent) {
    const BoundsCase& c = GetParam();
    GameObject* o = Make("Picture");
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = c.size;
    box->offset = c.offset;
    o->transform().localPosition = c.position;
    o->transform().localEulerAngles = {0, 0, c.rotation};
    o->transform().localScale = c.scale;
    Bounds2D b = box->bounds();  // no physics step needed
    EXPECT_NEAR(b.min.x, c.min.x, 1e-5f);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-5f);
    EXPECT_NEAR(b.max.x, c.max.x, 1e-5f);
    EXPECT_NEAR(b.max.y, c.max.y, 1e-5f);
    // Size and centre must agree with the same two corners.
    EXPECT_NEAR(b.size.x, c.max.x - c.min.x, 1e-5f);
    EXPECT_NEAR(b.size.y, c.max.y - c.min.y, 1e-5f);
    EXPECT_NEAR(b.center.x, (c.max.x + c.min.x) / 2, 1e-5f);
    EXPECT_NEAR(b.center.y, (c.max.y + c.min.y) / 2, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxBounds, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BoundsFollowAParentThatMovesAndScales) {
    GameObject* level = Make("Level");
    GameObject* picture = Make("Picture", {1, 0}, level);
    auto* box = picture->AddComponent<BoxCollider2D>();
    // The parent changes after the collider was added. The picture's centre is then at 10 + 1 * 2
    // = 12, and the box, one unit wide by default, becomes 2 wide, so it spans 11 to 13.
    level->transform().localPosition = {10, 0, 0};
    level->transform().localScale = {2, 2, 1};
    Bounds2D b = box->bounds();
    EXPECT_FLOAT_EQ(b.min.x, 11);
    EXPECT_FLOAT_EQ(b.max.x, 13);
    EXPECT_FLOAT_EQ(b.min.y, -1);
    EXPECT_FLOAT_EQ(b.max.y, 1);
    Rect r = b.ToRect();
    // The rectangle is given by its lower corner and its size, not by two corners.
    EXPECT_EQ(r, (Rect{11, -1, 2, 2}));
}

TEST_F(PhysicsTest, CircleAndLineBoundsCoverTheirShapes) {
    GameObject* o = Make("Mixed", {1, 1});
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    o->transform().localScale = {1, 3, 1};  // a disc takes the larger scale
    // The radius becomes 1 * 3 = 3 in both directions around (1, 1), so x starts at -2 and y ends
    // at 4.
    Bounds2D disc = circle->bounds();
    EXPECT_FLOAT_EQ(disc.min.x, -2);
    EXPECT_FLOAT_EQ(disc.max.y, 4);
    auto* line = o->AddComponent<EdgeCollider2D>();
    // A line's points follow the scale of each axis, unlike the disc: (2, 1) lands at (1 + 2 * 1,
    // 1 + 1 * 3), which is (3, 4).
    line->SetPoints({{0, 0}, {2, 1}});
    Bounds2D l = line->bounds();
    EXPECT_FLOAT_EQ(l.min.x, 1);
    EXPECT_FLOAT_EQ(l.max.x, 3);
    EXPECT_FLOAT_EQ(l.max.y, 4);
}

}  // namespace
}  // namespace physics_test
