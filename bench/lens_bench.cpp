// A Search / X-ray frame while the glass moves: three covers under a lens that slides a little
// every frame, so each frame restores the last hole and cuts a new one. Goal: 25 us a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "modes/glass/glass_lens.h"
#include "modes/glass/lens_cover.h"

namespace {

constexpr int kCoverSide = 360;

engine::GameObject* MakeCover(float x) {
    engine::GameObject* o = engine::World::Get().CreateGameObject("Cover");
    o->transform().localPosition = {x, 0, 0};
    std::vector<engine::Color32> pixels(size_t(kCoverSide) * kCoverSide, {180, 120, 60, 255});
    // A transparent corner, as real covers have around their outline.
    for (int y = 0; y < kCoverSide / 4; ++y)
        for (int px = 0; px < kCoverSide / 4; ++px) pixels[size_t(y) * kCoverSide + px].a = 0;
    auto texture = engine::Texture2D::FromPixels(kCoverSide, kCoverSide, std::move(pixels));
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Create(
        texture, {0, 0, float(kCoverSide), float(kCoverSide)}, {0.5f, 0.5f}, 100);
    o->AddComponent<LensCover>();
    return o;
}

void BM_GlassMovingOverCovers(benchmark::State& state) {
    engine::Engine::Get().Reset();
    for (float x : {-3.6f, 0.0f, 3.6f}) MakeCover(x);
    engine::GameObject* glass = engine::World::Get().CreateGameObject("Glass");
    glass->AddComponent<GlassLens>()->radius = 1.0f;
    engine::Engine::Get().Frame(0.02f, 0);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        glass->transform().localPosition = {2.0f * std::sin(t), 0.6f * std::cos(1.7f * t), 0};
        engine::Engine::Get().Frame(0.02f, 0);
    }
    state.SetLabel("goal <= 25 us a frame");
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_GlassMovingOverCovers)->Unit(benchmark::kMicrosecond);

}  // namespace
