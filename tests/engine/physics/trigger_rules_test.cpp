// Which pairs report: triggers on and against kinematic and static bodies do, two static
// colliders do not, and neither do colliders of one body or two edges.

#include <optional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Describes one side of a pair: its body type, if it has one, whether it is a trigger and whether
// it is an edge or a box. The table combines two sides with the expected outcome, and the
// parameterized test builds both, moves one onto the other and reads the entry logs of both.
// Further tests cover colliders that share a body through their parent and a body taken out of the
// simulation.
struct Side {
    std::optional<RigidbodyType2D> body;  // none: no Rigidbody2D at all
    bool trigger = false;
    bool edge = false;
};

struct RuleCase {
    const char* name;
    Side mover;
    Side target;
    bool reports;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kDynamic = RigidbodyType2D::Dynamic;
constexpr auto kKinematic = RigidbodyType2D::Kinematic;
constexpr auto kStatic = RigidbodyType2D::Static;

// Members left out keep their defaults: {kKinematic} is a solid box on a kinematic body, and
// {std::nullopt, true} is a trigger box with no body.
const RuleCase kRuleCases[] = {
    {"KinematicIntoStaticTrigger", {kKinematic}, {std::nullopt, true}, true},
    {"StaticIntoKinematicTrigger", {std::nullopt}, {kKinematic, true}, true},
    {"KinematicIntoKinematicTrigger", {kKinematic}, {kKinematic, true}, true},
    {"DynamicIntoStaticTrigger", {kDynamic}, {std::nullopt, true}, true},
    {"KinematicTriggerIntoStaticTrigger", {kKinematic, true}, {std::nullopt, true}, true},
    {"StaticIntoStaticTrigger", {std::nullopt}, {std::nullopt, true}, false},
    {"StaticBodyIntoStaticTrigger", {kStatic}, {std::nullopt, true}, false},
    {"KinematicIntoSolid", {kKinematic}, {std::nullopt, false}, false},
    {"KinematicEdgeIntoEdgeTrigger", {kKinematic, false, true}, {std::nullopt, true, true}, false},
    {"KinematicEdgeIntoBoxTrigger", {kKinematic, false, true}, {std::nullopt, true}, true},
};

class TriggerRules : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {
  protected:
    static GameObject* Build(const std::string& name, const Side& side, Vector2 at) {
        GameObject* o = Make(name, at);
        if (side.body) {
            Rigidbody2D* body = AddBody(o, *side.body);
            // Without this a dynamic side would fall during the frames before and after the move
            // and shift the overlap.
            body->gravityScale = 0;
        }
        Collider2D* c = nullptr;
        if (side.edge) {
            // The two edges are opposite diagonals. With the mover at (0.2, 0.1) they cross at
            // (0.15, 0.15), so a missing report comes from the rule and not from a lack of
            // contact.
            auto* edge = o->AddComponent<EdgeCollider2D>();
            // The mover's edge crosses the target's.
            if (name == "Mover")
                edge->SetPoints({{-1, 1}, {1, -1}});
            else
                edge->SetPoints({{-1, -1}, {1, 1}});
            c = edge;
        } else {
            c = o->AddComponent<BoxCollider2D>();
        }
        c->isTrigger = side.trigger;
        o->AddComponent<EntryLog>();
        return o;
    }
};

TEST_P(TriggerRules, ReportsAsTheRuleSays) {
    const RuleCase& rule = GetParam();
    GameObject* target = Build("Target", rule.target, {0, 0});
    // At x = -5 neither a box, reaching 0.5 to each side, nor an edge, reaching 1, touches the
    // target, so the first frames record nothing.
    GameObject* mover = Build("Mover", rule.mover, {-5, 0});
    Frames(2);
    mover->transform().localPosition = {0.2f, 0.1f, 0};  // moved by code, as a tween would
    Frames(2);
    int expected = rule.reports ? 1 : 0;
    // An entry is delivered to both objects or to neither, whichever of them holds the trigger.
    EXPECT_EQ(Log(target).CountOf("Mover"), expected);
    EXPECT_EQ(Log(mover).CountOf("Target"), expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CollidersOfOneBodyNeverReportToEachOther) {
    GameObject* parent = Make("Glass");
    AddBody(parent, RigidbodyType2D::Kinematic);
    parent->AddComponent<CircleCollider2D>()->isTrigger = true;
    parent->AddComponent<EntryLog>();
    // The rim has no body of its own, so its collider belongs to the parent's body. It overlaps
    // the parent's trigger from the start, and only the shared body keeps the pair silent.
    GameObject* child = Make("Rim", {0.1f, 0}, parent);
    child->AddComponent<BoxCollider2D>();
    child->AddComponent<EntryLog>();
    Frames(3);
    EXPECT_TRUE(Log(parent).entries.empty());
    EXPECT_TRUE(Log(child).entries.empty());
}

TEST_F(PhysicsTest, ChildOfAKinematicBodyMovesWithItAndReports) {
    GameObject* item = MakePoint("Item", {3, 0}, 0.5f);
    GameObject* glass = Make("Glass");
    AddBody(glass, RigidbodyType2D::Kinematic);
    GameObject* lens = Make("Lens", {0, 0}, glass);
    // The item's LineCounter counts only colliders with this tag, and it reads the tag of the
    // child that holds the collider, not that of the parent with the body.
    lens->tag = "line";
    lens->AddComponent<CircleCollider2D>()->isTrigger = true;
    Frames();
    // Only the parent moves. The lens goes with it from x = 0, clear of the item's near side at
    // 2.5, to the item's centre.
    glass->transform().localPosition = {3, 0, 0};
    Frames();
    EXPECT_EQ(LineEntries(item), 1);
}

TEST_F(PhysicsTest, SimulatedOffTakesTheCollidersOut) {
    GameObject* point = MakePoint("Point", {0, 0});
    GameObject* mover = Make("Mover", {0, 0});
    Rigidbody2D* body = AddBody(mover, RigidbodyType2D::Kinematic);
    // Both objects sit at the origin, so they overlap throughout and this flag alone decides
    // whether the pair reports.
    body->simulated = false;
    mover->AddComponent<BoxCollider2D>();
    Frames(2);
    EXPECT_EQ(Log(point).CountOf("Mover"), 0);
    // The mover does not move here: joining the simulation while already overlapping counts as an
    // entry.
    body->simulated = true;
    Frames();
    EXPECT_EQ(Log(point).CountOf("Mover"), 1);
}

}  // namespace
}  // namespace physics_test
