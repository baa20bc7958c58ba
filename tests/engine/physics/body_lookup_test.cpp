// Which Rigidbody2D a collider moves with is kept between steps; every change around the
// collider must still be seen at once: bodies added, switched off and on, destroyed, and the
// collider's object moved under another parent.

#include "physics_fixture.h"

namespace physics_test {
namespace {

class BodyLookupTest : public PhysicsTest {};

TEST_F(BodyLookupTest, ACollidersBodyFollowsEveryChangeAroundIt) {
    GameObject* parent = Make("Parent");
    GameObject* other = Make("Other");
    GameObject* child = Make("Child", {}, parent);
    auto* circle = child->AddComponent<CircleCollider2D>();
    Frames();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);

    Rigidbody2D* parentBody = AddBody(parent, RigidbodyType2D::Kinematic);
    EXPECT_EQ(circle->attachedRigidbody(), parentBody) << "a body added to an ancestor";
    Rigidbody2D* ownBody = AddBody(child, RigidbodyType2D::Kinematic);
    EXPECT_EQ(circle->attachedRigidbody(), ownBody) << "its own object's body comes first";
    ownBody->SetEnabled(false);
    EXPECT_EQ(circle->attachedRigidbody(), parentBody) << "a switched-off body counts as absent";
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(circle->attachedRigidbody(), parentBody) << "the same body, woken again";
    Destroy(static_cast<Component*>(parentBody));
    EXPECT_EQ(circle->attachedRigidbody(), nullptr) << "a body being destroyed is gone at once";
    Frames();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);

    Rigidbody2D* otherBody = AddBody(other, RigidbodyType2D::Kinematic);
    Frames();
    child->SetParent(other);
    EXPECT_EQ(circle->attachedRigidbody(), otherBody) << "moved under another parent";
    ownBody->SetEnabled(true);
    EXPECT_EQ(circle->attachedRigidbody(), ownBody);
}

}  // namespace
}  // namespace physics_test
