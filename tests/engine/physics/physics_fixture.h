#pragma once
// Shared set-up of the physics tests: a fresh engine with the physics system plugged in, and
// small components that record what reaches them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/frames.h"

namespace physics_test {

using namespace engine;

/// Records the name of every object whose collider entered.
class EntryLog : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back(other.gameObject().name());
    }
    int CountOf(const std::string& name) const {
        int n = 0;
        for (const auto& e : entries) n += e == name;
        return n;
    }
    std::vector<std::string> entries;
};

/// Counts entries of colliders tagged "line", as the game's walls and points do.
class LineCounter : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override { count += other.gameObject().tag == "line"; }
    int count = 0;
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) registerPhysicsTypes(TypeRegistry::Get());
        registered = true;
        Engine::Get().AddSystem(&PhysicsSystem::Get());
        Engine::Get().Reset();
    }

    static void Frames(int n = 1) { test_support::RunFrames(n); }

    static GameObject* Make(const std::string& name, Vector2 at = {},
                            GameObject* parent = nullptr) {
        GameObject* o = World::Get().CreateGameObject(name, parent);
        o->transform().localPosition = {at.x, at.y, 0};
        return o;
    }

    static Rigidbody2D* AddBody(GameObject* o, RigidbodyType2D type) {
        auto* body = o->AddComponent<Rigidbody2D>();
        body->bodyType = type;
        return body;
    }

    /// A point of a Draw level: a static circle trigger.
    static GameObject* MakePoint(const std::string& name, Vector2 at, float radius = 0.3f) {
        GameObject* o = Make(name, at);
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = true;
        o->AddComponent<LineCounter>();
        o->AddComponent<EntryLog>();
        return o;
    }

    /// The drawn line: a kinematic body with an edge collider, tagged "line".
    static EdgeCollider2D* MakeLine(std::vector<Vector2> points = {}) {
        GameObject* o = Make("Line");
        o->tag = "line";
        AddBody(o, RigidbodyType2D::Kinematic);
        auto* edge = o->AddComponent<EdgeCollider2D>();
        edge->SetPoints(std::move(points));
        o->AddComponent<EntryLog>();
        return edge;
    }

    static int LineEntries(GameObject* o) { return o->GetComponent<LineCounter>()->count; }
    static EntryLog& Log(GameObject* o) { return *o->GetComponent<EntryLog>(); }
};

}  // namespace physics_test
