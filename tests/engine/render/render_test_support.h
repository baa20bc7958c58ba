#pragma once
// A fresh engine with the drawing types registered, pinned to SDL's software path, plus small
// helpers for building scenes in code and reading frames back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/headless_display.h"
#include "engine/render/register_render_types.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/frames.h"

namespace rendertest {

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a driver named, SDL may pick an OpenGL path whose pixels differ.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Engine::Get().Reset();
        engine::registerCoreTypes(engine::TypeRegistry::Get());
        engine::registerRenderTypes(engine::TypeRegistry::Get());
        engine::Engine::Get().AddSystem(&engine::RenderSystem::Get());
        engine::Screen::width = 200;
        engine::Screen::height = 200;
    }
    void TearDown() override { engine::Engine::Get().Reset(); }

    static void RunFrames(int n) { test_support::RunFrames(n); }

    /// A camera showing `halfHeight` world units above and below the origin.
    static engine::Camera* MakeCamera(float halfHeight,
                                      engine::Color background = engine::Color::black()) {
        auto* go = engine::World::Get().CreateGameObject("Main Camera");
        go->tag = "MainCamera";
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = halfHeight;
        cam->backgroundColor = background;
        return cam;
    }

    /// A one-colour sprite of w x h pixels at 100 pixels per unit.
    static std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, engine::Color32 c) {
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        texture->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(w) * h, c));
        texture->Apply();
        return engine::Sprite::Create(texture,
                                      {0, 0, static_cast<float>(w), static_cast<float>(h)});
    }

    static engine::SpriteRenderer* MakeSprite(const std::string& name,
                                              std::shared_ptr<engine::Sprite> sprite,
                                              engine::Vector2 position, int order = 0,
                                              engine::GameObject* parent = nullptr) {
        auto* go = engine::World::Get().CreateGameObject(name, parent);
        go->transform().localPosition = position;
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        return r;
    }

    /// Draws the current state into a fresh headless frame of the logical screen size.
    static std::unique_ptr<engine::HeadlessDisplay> Draw() {
        auto d = std::make_unique<engine::HeadlessDisplay>(engine::Screen::width,
                                                           engine::Screen::height);
        engine::RenderSystem::Get().RenderFrameTo(*d);
        return d;
    }
};

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

}  // namespace rendertest
