// The Draw mode's contract with physics: a line whose points are replaced every step, or that
// grows a point at a time, counts one entry per point it enters, and touching a wall is noticed.

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Run twice: the stroke handed over whole at every step, and grown by one point at a time.
class LineTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        line = MakeLine();
    }
    // Extends the stroke by `step` per frame.
    void Grow(Vector2 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            stroke.push_back(stroke.back() + step);
            if (GetParam())
                line->AddPoint(stroke.back());
            else
                line->SetPoints(stroke);
            Frames();
        }
    }
    void StartStroke(Vector2 at) {
        stroke = {at, at};
        line->SetPoints(stroke);
        Frames();
    }
    GameObject* MakeWall(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* wall = Make(name, at);
        wall->tag = "Wall";
        auto* box = wall->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        wall->AddComponent<LineCounter>();
        return wall;
    }

    EdgeCollider2D* line = nullptr;
    std::vector<Vector2> stroke;
};

TEST_P(LineTest, GrowingLineEntersAPointExactlyOnceWhileInside) {
    GameObject* point = MakePoint("Point", {2, 0});
    StartStroke({0, 0});
    Grow({0.1f, 0}, 15);  // tip at 1.5: short of the point's edge at 1.7
    EXPECT_EQ(LineEntries(point), 0);
    Grow({0.1f, 0}, 30);  // through the point and well past it
    EXPECT_EQ(LineEntries(point), 1);
}

TEST_P(LineTest, LeavingAndComingBackIsASecondEntry) {
    GameObject* point = MakePoint("Point", {2, 0});
    StartStroke({0, 0});
    Grow({0.1f, 0}, 30);
    ASSERT_EQ(LineEntries(point), 1);
    StartStroke({2, -2});  // the new stroke no longer covers the point
    EXPECT_EQ(LineEntries(point), 1);
    Grow({0, 0.1f}, 30);  // up through it again
    EXPECT_EQ(LineEntries(point), 2);
}

TEST_P(LineTest, HidingTheLineAndPressingOnThePointAgainIsANewEntry) {
    GameObject* point = MakePoint("Point", {2, 0});
    StartStroke({2, 0});
    ASSERT_EQ(LineEntries(point), 1);  // a tap leaves a zero-length line, which still touches
    line->gameObject().SetActive(false);
    Frames();
    line->gameObject().SetActive(true);
    StartStroke({2, 0});
    EXPECT_EQ(LineEntries(point), 2);
}

TEST_P(LineTest, ReshapingALineThatStaysInsideIsNoNewEntry) {
    GameObject* point = MakePoint("Point", {2, 0});
    StartStroke({0, 0});
    Grow({0.1f, 0}, 30);
    ASSERT_EQ(LineEntries(point), 1);
    // Every frame a different line, each one still crossing the point.
    for (int i = 0; i < 20; ++i) {
        float tilt = 0.1f * static_cast<float>(i);
        line->SetPoints({{2 - 1, -tilt}, {2, 0}, {2 + 1, tilt}, {2 + 1, tilt + 0.5f}});
        Frames();
    }
    EXPECT_EQ(LineEntries(point), 1);
}

TEST_P(LineTest, WallReportsOnlyWhenTheLineTouchesIt) {
    GameObject* point = MakePoint("Point", {2, 0});
    GameObject* wallLeft = MakeWall("WallLeft", {-2, 0}, {0.5f, 10});
    GameObject* wallTop = MakeWall("WallTop", {0, 3}, {10, 0.5f});
    StartStroke({0, 0});
    Grow({0.1f, 0}, 30);
    EXPECT_EQ(LineEntries(wallLeft), 0);
    EXPECT_EQ(LineEntries(wallTop), 0);
    Grow({0, 0.1f}, 30);  // turns up into the top wall
    EXPECT_EQ(LineEntries(wallTop), 1);
    EXPECT_EQ(LineEntries(wallLeft), 0);
    EXPECT_EQ(LineEntries(point), 1);
}

TEST_P(LineTest, EntryReachesEveryActiveComponentOfBothObjects) {
    GameObject* point = MakePoint("Point", {2, 0});
    auto* second = point->AddComponent<EntryLog>();
    auto* switchedOff = point->AddComponent<EntryLog>();
    switchedOff->SetEnabled(false);
    StartStroke({0, 0});
    Grow({0.1f, 0}, 30);
    EXPECT_EQ(Log(point).entries, std::vector<std::string>{"Line"});
    EXPECT_EQ(second->entries, std::vector<std::string>{"Line"});
    EXPECT_TRUE(switchedOff->entries.empty());
    EXPECT_EQ(Log(&line->gameObject()).entries, std::vector<std::string>{"Point"});
}

TEST_P(LineTest, EveryPointOnThePathCountsOnce) {
    std::vector<GameObject*> points = {MakePoint("P1", {1, 0}), MakePoint("P2", {2, 0.5f}),
                                       MakePoint("P3", {3, 0}), MakePoint("Off", {2, -2})};
    StartStroke({0, 0});
    Grow({0.1f, 0}, 15);       // through P1 to (1.5, 0)
    Grow({0.1f, 0.05f}, 10);   // up to (2.5, 0.5), passing P2
    Grow({0.1f, -0.05f}, 10);  // down to (3.5, 0), passing P3
    EXPECT_EQ(LineEntries(points[0]), 1);
    EXPECT_EQ(LineEntries(points[1]), 1);
    EXPECT_EQ(LineEntries(points[2]), 1);
    EXPECT_EQ(LineEntries(points[3]), 0);
}

TEST_P(LineTest, AHeldLineStillFollowsItsObjectAndItsOffset) {
    GameObject* above = MakePoint("Above", {1, 3});
    GameObject* right = MakePoint("Right", {6, 0});
    StartStroke({0, 0});
    Grow({0.1f, 0}, 20);  // (0, 0) to (2, 0), then held still
    Frames(5);
    ASSERT_EQ(LineEntries(above), 0);
    line->gameObject().transform().localPosition = {0, 3, 0};  // the whole line moved up
    Frames();
    EXPECT_EQ(LineEntries(above), 1);
    line->offset = {5, -3};  // back down and to the right, by its offset alone
    Frames();
    EXPECT_EQ(LineEntries(right), 1);
}

INSTANTIATE_TEST_SUITE_P(HandedOver, LineTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PointByPoint" : "Whole"; });

}  // namespace
}  // namespace physics_test
