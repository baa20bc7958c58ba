// Cost of the Draw mode's worst case: a long line whose points are all handed over again every
// physics step, among the points and walls of a level.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using namespace engine;

constexpr int kLinePoints = 300;
constexpr int kTriggers = 10;

// A fresh engine with ten circle triggers along the line's path and the line itself.
EdgeCollider2D* BuildLevel() {
    Engine::Get().AddSystem(&PhysicsSystem::Get());
    Engine::Get().Reset();
    for (int i = 0; i < kTriggers; ++i) {
        GameObject* point = World::Get().CreateGameObject("Point");
        point->transform().localPosition = {static_cast<float>(i) * 3.0f,
                                            std::sin(static_cast<float>(i)), 0};
        auto* circle = point->AddComponent<CircleCollider2D>();
        circle->radius = 0.3f;
        circle->isTrigger = true;
    }
    GameObject* line = World::Get().CreateGameObject("Line");
    line->tag = "line";
    line->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    return line->AddComponent<EdgeCollider2D>();
}

// A wavy stroke of `count` points spaced 0.1 apart, shifted sideways by `shift`.
std::vector<Vector2> Stroke(int count, float shift) {
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>(i) * 0.1f;
        points.push_back({x, std::sin(x) + shift});
    }
    return points;
}

// Every point moves every step: the whole line is rebuilt each time.
void BM_ReplacedLine(benchmark::State& state) {
    EdgeCollider2D* line = BuildLevel();
    int step = 0;
    for (auto _ : state) {
        line->SetPoints(Stroke(kLinePoints, 0.01f * static_cast<float>(step++ % 50)));
        Engine::Get().Frame(0.02f, 1);
    }
}
BENCHMARK(BM_ReplacedLine);

// The line grows at its end, as a finger draws it; the whole list is handed over each step.
void BM_GrowingLine(benchmark::State& state) {
    EdgeCollider2D* line = BuildLevel();
    std::vector<Vector2> full = Stroke(kLinePoints, 0);
    int count = 2;
    for (auto _ : state) {
        count = count >= kLinePoints ? 2 : count + 1;
        line->SetPoints(std::vector<Vector2>(full.begin(), full.begin() + count));
        Engine::Get().Frame(0.02f, 1);
    }
}
BENCHMARK(BM_GrowingLine);

// A full-length line handed over unchanged: the steady cost of a long stroke held still.
void BM_HeldLine(benchmark::State& state) {
    EdgeCollider2D* line = BuildLevel();
    std::vector<Vector2> full = Stroke(kLinePoints, 0);
    for (auto _ : state) {
        line->SetPoints(full);
        Engine::Get().Frame(0.02f, 1);
    }
}
BENCHMARK(BM_HeldLine);

}  // namespace

namespace {

// A Draw frame while a finished 10,000-point line is held still among the level's triggers.
// Goal: 20 us a frame, whatever the line's length.
void BM_HeldLongLine(benchmark::State& state) {
    EdgeCollider2D* line = BuildLevel();
    line->SetPoints(Stroke(static_cast<int>(state.range(0)), 0));
    Engine::Get().Frame(0.02f, 1);
    for (auto _ : state) Engine::Get().Frame(0.02f, 1);
    state.SetLabel("goal <= 20 us a frame");
}
BENCHMARK(BM_HeldLongLine)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
