// Colliders that stop or start taking part, are destroyed, or change the world from inside a
// trigger callback.

#include "physics_fixture.h"

namespace physics_test {
namespace {

/// Runs an action of the test's choosing on entry.
class OnEntry : public Component {
  public:
    std::function<void(Collider2D&)> action;
    void OnTriggerEnter2D(Collider2D& other) override {
        // Calling an empty std::function throws, so an entry that arrives before a test has set
        // the action is ignored.
        if (action) action(other);
    }
};

// The line starts with no length at (-1, 0), outside the point's radius of 0.3. Nothing overlaps
// until CrossPoint stretches it to (1, 0) and runs the frame that delivers the entry.
class LifetimeTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        point = MakePoint("Point", {0, 0});
        line = MakeLine({{-1, 0}, {-1, 0}});
    }
    void CrossPoint() {
        line->SetPoints({{-1, 0}, {1, 0}});
        Frames();
    }
    GameObject* point = nullptr;
    EdgeCollider2D* line = nullptr;
};

TEST_F(LifetimeTest, DisabledColliderAndInactiveObjectTakeNoPart) {
    point->GetComponent<CircleCollider2D>()->SetEnabled(false);
    CrossPoint();
    EXPECT_EQ(LineEntries(point), 0);
    // The roles swap here: the circle takes part again while the line is hidden, so each side is
    // tested as the missing one.
    point->GetComponent<CircleCollider2D>()->SetEnabled(true);
    line->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(LineEntries(point), 0);
}

TEST_F(LifetimeTest, TakingPartAgainWhileOverlappingIsAnEntry) {
    CrossPoint();
    ASSERT_EQ(LineEntries(point), 1);
    auto* circle = point->GetComponent<CircleCollider2D>();
    circle->SetEnabled(false);
    circle->SetEnabled(true);  // within one frame: still counts as leaving and coming back
    Frames();
    EXPECT_EQ(LineEntries(point), 2);
    // Unlike the switch above, this absence lasts a whole frame; coming back is an entry all the
    // same.
    point->SetActive(false);
    Frames();
    point->SetActive(true);
    Frames();
    EXPECT_EQ(LineEntries(point), 3);
}

TEST_F(LifetimeTest, DestroyingOverlappingObjectsMidRunIsSafe) {
    GameObject* other = MakePoint("Other", {0.1f, 0});
    CrossPoint();
    ASSERT_EQ(LineEntries(other), 1);
    // Both objects go while their overlaps are still current, so the scene has to drop those pairs
    // along with the colliders.
    Destroy(other);
    Destroy(&line->gameObject());
    Frames(3);
    EXPECT_EQ(PhysicsScene::Get().bodyCount(), 1u);  // only the point's is left
    EXPECT_EQ(LineEntries(point), 1);
    EXPECT_EQ(PhysicsScene::Get().triggers().size(), 0u);
}

TEST_F(LifetimeTest, CallbacksMayDestroyHideAndQueryDuringDelivery) {
    auto* hider = point->AddComponent<OnEntry>();
    hider->action = [](Collider2D& other) {
        if (other.gameObject().tag != "line") return;
        other.gameObject().SetActive(false);  // releases the line's shapes right away
        EXPECT_FALSE(Physics2D::Raycast({-0.8f, 1}, {0, -1}, 2)) << "the hidden line is still hit";
        Destroy(&other.gameObject());
    };
    // The stretched line reaches this circle in the same step as the point. The test relies on the
    // point's entry being delivered first, so that the line is already hidden when this one's turn
    // comes.
    GameObject* late = MakePoint("Late", {0.5f, 0});
    CrossPoint();
    Frames(2);
    EXPECT_EQ(LineEntries(point), 1);
    EXPECT_EQ(LineEntries(late), 0) << "the line was switched off before its turn";
}

TEST_F(LifetimeTest, ColliderAddedInACallbackJoinsAtTheNextStep) {
    auto* grower = point->AddComponent<OnEntry>();
    GameObject* extra = nullptr;
    // The capture by reference hands the new object back to the test, and the check on it keeps a
    // further entry from creating a second one.
    grower->action = [&extra](Collider2D&) {
        if (extra) return;
        extra = World::Get().CreateGameObject("Extra");
        extra->AddComponent<CircleCollider2D>()->isTrigger = true;
        extra->AddComponent<LineCounter>();
    };
    CrossPoint();
    ASSERT_NE(extra, nullptr);
    // The new circle lies on the line from the start, but the step being delivered does not
    // include it; its entry comes with the next frame.
    EXPECT_EQ(LineEntries(extra), 0);
    Frames();
    EXPECT_EQ(LineEntries(extra), 1);
}

TEST_F(LifetimeTest, EngineResetDropsEveryBodyAndOverlap) {
    CrossPoint();
    ASSERT_GT(PhysicsScene::Get().bodyCount(), 0u);
    // Set away from its default so that the check after the reset can show that it was restored.
    Physics2D::queriesHitTriggers = false;
    // The fixture's point and line belong to the world before the reset, so the code below works
    // only with new objects.
    Engine::Get().Reset();
    EXPECT_EQ(PhysicsScene::Get().bodyCount(), 0u);
    EXPECT_EQ(PhysicsScene::Get().triggers().size(), 0u);
    EXPECT_TRUE(Physics2D::queriesHitTriggers);
    // And the fresh world works.
    GameObject* again = MakePoint("Again", {0, 0});
    MakeLine({{-1, 0}, {1, 0}});
    Frames();
    EXPECT_EQ(LineEntries(again), 1);
}

}  // namespace
}  // namespace physics_test
