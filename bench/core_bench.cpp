// Frames per second of an idle headless scene: 1,000 objects, each with one updating
// component. The goal is at least 20,000 frames/s on one core.

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/world.h"

namespace {

class Ticker : public engine::Component {
  public:
    float phase = 0;
    void Update() override { phase += 0.001f; }
};

void BM_IdleFrame1000Objects(benchmark::State& state) {
    engine::Engine::Get().Reset();
    for (int i = 0; i < 1000; ++i)
        engine::World::Get().CreateGameObject("Obj" + std::to_string(i))->AddComponent<Ticker>();
    engine::Engine::Get().Frame(0.02f, 1);
    for (auto _ : state) engine::Engine::Get().Frame(0.02f, 1);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_IdleFrame1000Objects);

}  // namespace
