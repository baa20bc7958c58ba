// Dynamic bodies are simulated and drive their transforms; code can still place them.

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Runs dynamic bodies through the engine and checks the transform and velocity that come back. The
// tests set objects up through the fixture, let Frames advance the engine, then read positions
// directly. They cover gravity and resting contact, placement and velocity written by code,
// triggers that do not push, and a change of body type during the run.
TEST_F(PhysicsTest, DynamicBodyFallsAndLandsOnStaticGround) {
    GameObject* ground = Make("Ground", {0, -3});
    ground->AddComponent<BoxCollider2D>()->size = {10, 1};  // top at y = -2.5
    GameObject* crate = Make("Crate", {0, 0});
    Rigidbody2D* body = AddBody(crate, RigidbodyType2D::Dynamic);
    crate->AddComponent<BoxCollider2D>();
    Frames(25);  // half a second: about 1.2 units down
    // A fall covers g * t * t / 2: 25 frames are 0.5 s, so 9.81 * 0.25 / 2 is about 1.23 units.
    // The tolerance leaves room for the error of stepwise integration.
    EXPECT_NEAR(crate->transform().position().y, -0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_LT(body->velocity.y, -4);
    Frames(100);
    // The crate's centre stops half its height above the ground: -2.5 + 0.5 = -2.
    EXPECT_NEAR(crate->transform().position().y, -2.0f, 0.05f) << "resting on the ground";
    EXPECT_NEAR(body->velocity.y, 0, 0.05f);
}

TEST_F(PhysicsTest, DynamicBodyFollowsCodeThatMovesItAndVelocityItIsGiven) {
    GameObject* ball = Make("Ball");
    Rigidbody2D* body = AddBody(ball, RigidbodyType2D::Dynamic);
    body->gravityScale = 0;
    ball->AddComponent<CircleCollider2D>();
    Frames();
    ball->transform().localPosition = {5, 5, 0};
    body->velocity = {1, 0};
    Frames(50);  // one second
    // With gravity off only the given velocity acts: x goes from 5 to 5 + 1 * 1 = 6 and y stays at
    // 5.
    EXPECT_NEAR(ball->transform().position().x, 6, 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 5, 1e-4f);
}

TEST_F(PhysicsTest, DynamicTriggerPassesThroughWithoutPushing) {
    GameObject* wall = Make("Wall", {0, -1});
    wall->AddComponent<BoxCollider2D>()->size = {10, 0.5f};
    wall->AddComponent<EntryLog>();
    GameObject* ghost = Make("Ghost", {0, 0});
    AddBody(ghost, RigidbodyType2D::Dynamic);
    ghost->AddComponent<CircleCollider2D>()->isTrigger = true;
    Frames(50);
    EXPECT_LT(ghost->transform().position().y, -2);
    EXPECT_EQ(Log(wall).CountOf("Ghost"), 1);
}

TEST_F(PhysicsTest, SwitchingAKinematicBodyToDynamicStartsTheFall) {
    GameObject* crate = Make("Crate");
    Rigidbody2D* body = AddBody(crate, RigidbodyType2D::Kinematic);
    crate->AddComponent<BoxCollider2D>();
    Frames(10);
    EXPECT_EQ(crate->transform().position().y, 0);
    body->bodyType = RigidbodyType2D::Dynamic;
    Frames(10);
    EXPECT_LT(crate->transform().position().y, -0.1f);
}

}  // namespace
}  // namespace physics_test
