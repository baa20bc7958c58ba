// Drawing costs on the software path that headless runs and screenshots use.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/band_workers.h"
#include "engine/render/camera.h"
#include "engine/render/headless_display.h"
#include "engine/render/render_system.h"
#include "engine/render/span_blit.h"
#include "engine/render/sprite_renderer.h"

namespace {

void FreshWorld() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Engine::Get().Reset();
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine::Random::InitState(42);
}

void BuildSpriteScene(int count) {
    auto* cam =
        engine::World::Get().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 10.67f;
    const char* art[] = {"art/test/sun.svg", "art/test/tree.svg", "art/test/buddy.svg",
                         "art/test/star.svg"};
    for (int i = 0; i < count; ++i) {
        auto* go = engine::World::Get().CreateGameObject("Sprite" + std::to_string(i));
        go->transform().localPosition = {engine::Random::Range(-6.0f, 6.0f),
                                         engine::Random::Range(-10.0f, 10.0f), 0};
        go->transform().localEulerAngles = {0, 0, engine::Random::Range(0.0f, 360.0f)};
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Load(art[i % 4]);
        r->sortingOrder = i % 7;
    }
}

// A whole 1080 x 1920 frame of 200 rotated sprites. Arguments: vector loop (0: the plain loop
// the browser runs), threads (0: as many as the game takes, 1: the browser's one).
void BM_Frame200Sprites(benchmark::State& state) {
    FreshWorld();
    engine::UseSimdSpans(state.range(0) != 0);
    engine::SetBandThreads(static_cast<int>(state.range(1)));
    constexpr int kSprites = 200;
    BuildSpriteScene(kSprites);
    engine::HeadlessDisplay display(engine::Screen::width, engine::Screen::height);
    engine::RenderSystem::Get().RenderFrameTo(display);  // uploads the pictures once
    for (auto _ : state) engine::RenderSystem::Get().RenderFrameTo(display);
    state.counters["sprites/s"] =
        benchmark::Counter(kSprites, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(state.range(0) && !state.range(1) ? "goal <= 5 ms" : "for comparison");
    engine::UseSimdSpans(true);
    engine::SetBandThreads(0);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_Frame200Sprites)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // goal <= 5 ms for {1, 0}

// Apply on a 1024 x 1024 texture that a renderer holds, after changing a block of side N
// (16: a brush step; 1024: everything) through a full SetPixels32, as the eraser writes it.
void BM_TextureApply(benchmark::State& state) {
    FreshWorld();
    const int side = static_cast<int>(state.range(0));
    engine::Texture2D texture(1024, 1024);
    engine::HeadlessDisplay display(16, 16);
    texture.sdlTexture(display.BeginDraw().sdl());
    auto pixels = texture.GetPixels32();
    uint8_t shade = 0;
    size_t before = texture.uploadedBytes();
    for (auto _ : state) {
        ++shade;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels[static_cast<size_t>(y) * 1024 + x] = {shade, 0, 0, 255};
        texture.SetPixels32(pixels);
        texture.Apply();
    }
    state.SetBytesProcessed(static_cast<int64_t>(texture.uploadedBytes() - before));
}
BENCHMARK(BM_TextureApply)->Arg(16)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same small change written pixel by pixel: no whole-array comparison.
void BM_TextureApplyPixels(benchmark::State& state) {
    FreshWorld();
    const int side = static_cast<int>(state.range(0));
    engine::Texture2D texture(1024, 1024);
    engine::HeadlessDisplay display(16, 16);
    texture.sdlTexture(display.BeginDraw().sdl());
    uint8_t shade = 0;
    for (auto _ : state) {
        ++shade;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) texture.SetPixel32(x, y, {shade, 0, 0, 255});
        texture.Apply();
    }
}
BENCHMARK(BM_TextureApplyPixels)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A screenshot step headless: the frame drawn on the screenshot surface and written as PNG.
// The scene is a full-screen picture under a few upright ones, as a level looks.
// Goal: 20 ms a screenshot frame.
void BM_HeadlessScreenshotFrame(benchmark::State& state) {
    FreshWorld();
    auto* cam =
        engine::World::Get().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    auto* bg = engine::World::Get().CreateGameObject("Background");
    bg->transform().localScale = {6, 6, 1};
    bg->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Load("art/test/sun.svg");
    const char* art[] = {"art/test/tree.svg", "art/test/buddy.svg", "art/test/star.svg"};
    for (int i = 0; i < 12; ++i) {
        auto* go = engine::World::Get().CreateGameObject("Prop" + std::to_string(i));
        go->transform().localPosition = {-4.0f + (i % 4) * 2.6f, -6.0f + (i / 4) * 5.0f, 0};
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Load(art[i % 3]);
        r->sortingOrder = 1;
    }
    const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                             "/hunch_bench_shot.png";
    engine::RenderSystem::Get().Screenshot(path);  // uploads the pictures once
    for (auto _ : state) engine::RenderSystem::Get().Screenshot(path);
    state.SetLabel("goal <= 20 ms");
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_HeadlessScreenshotFrame)->Unit(benchmark::kMillisecond);

}  // namespace
