// One brush step of the eraser on a 512 x 512 and a 1024 x 1024 picture, with the upload of what
// it changed into a renderer's copy of the texture, against a plain memcpy of the whole picture
// (the cost of the simple way: write every pixel after every step). The step is a 24-pixel move
// of a brush of radius 40, as a finger moves at 60 frames per second.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "modes/delete/object_eraser.h"

namespace {

constexpr int kRadius = 40;
constexpr int kStep = 24;

/// A picture with its eraser, started, and a software renderer holding a copy of its texture
/// so that every step really uploads.
struct Bench {
    explicit Bench(int side) : side(side) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        engine::Engine::Get().Reset();
        engine::GameObject* o = engine::World::Get().CreateGameObject("Picture");
        auto texture = engine::Texture2D::FromPixels(
            side, side,
            std::vector<engine::Color32>(size_t(side) * side, engine::Color32{43, 45, 66, 255}));
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sprite =
            engine::Sprite::Create(texture, {0, 0, float(side), float(side)}, {0.5f, 0.5f}, 100);
        o->AddComponent<engine::BoxCollider2D>()->size = {side / 100.0f, side / 100.0f};
        picture = o->AddComponent<ObjectEraser>();
        picture->_isAccept = true;
        engine::Engine::Get().Frame(0.02f, 1);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        picture->workingTexture()->sdlTexture(renderer);
    }
    ~Bench() {
        engine::Engine::Get().Reset();
        engine::GpuCache::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    /// World point of pixel (x, y).
    engine::Vector2 World(int x, int y) const {
        return {(x + 0.5f - side / 2.0f) / 100.0f, (y + 0.5f - side / 2.0f) / 100.0f};
    }
    /// Sweeps the picture row by row; starts over, restored, when it has all been rubbed out.
    void Step(benchmark::State& state) {
        x += kStep;
        if (x >= side) {
            x = 0;
            y += 2 * kRadius;
            if (y >= side) {
                state.PauseTiming();
                picture->BackDefault();
                y = 0;
                state.ResumeTiming();
            }
            picture->UpdateLastPos(World(x, y));
            return;
        }
        picture->UpdateTexture(World(x, y), kRadius);
    }
    int side;
    int x = 0, y = 0;
    ObjectEraser* picture = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void BM_EraserStepWithUpload(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    bench.picture->UpdateLastPos(bench.World(0, 0));
    for (auto _ : state) bench.Step(state);
    state.counters["steps_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EraserStepWithUpload)->Arg(512)->Arg(1024);

void BM_MemcpyWholePicture(benchmark::State& state) {
    const size_t bytes = size_t(state.range(0)) * state.range(0) * sizeof(engine::Color32);
    std::vector<uint8_t> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpyWholePicture)->Arg(512)->Arg(1024);

}  // namespace
