#pragma once
// A fresh engine for the mode tests: input, interface and physics plugged in, a 1080 x 1920
// screen seen by a camera of 128 screen pixels per world unit (a power of two, so world and
// screen positions convert exactly), and an in-game controller switched off so that only the fields
// the modes read are in play.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/ui_system.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/register_levelflow.h"
#include "modes/level_manager.h"
#include "modes/register_modes.h"
#include "modes/register_other_modes.h"
#include "tests/support/frames.h"

namespace modestest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class ModesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Engine::Get().AddSystem(&input_);
        engine::Engine::Get().AddSystem(&ui_);
        engine::Engine::Get().AddSystem(&engine::PhysicsSystem::Get());
        engine::Engine::Get().Reset();
        engine::PlayerPrefs::Use(nullptr);
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        static bool registered = false;
        if (!registered) {
            auto& r = engine::TypeRegistry::Get();
            engine::registerCoreTypes(r);
            engine::registerPhysicsTypes(r);
            engine::registerRenderTypes(r);
            engine::registerUiTypes(r);
            registerLevelflowTypes(r);
            registerLevelControllerTypes(r);
            registerOtherModesTypes(r);
            registered = true;
        }
        GameObject* cam = engine::World::Get().CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 0, -10};
        camera_ = cam->AddComponent<engine::Camera>();
        camera_->orthographicSize = 7.5f;
        GameObject* gameObject = engine::World::Get().CreateGameObject("GamePlay");
        gameObject->SetActive(false);
        game_ = gameObject->AddComponent<GamePlayManager>();
        game_->gameState = GameState::Playing;
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Engine::Get().RemoveSystem(&engine::PhysicsSystem::Get());
        engine::Engine::Get().RemoveSystem(&ui_);
        engine::Engine::Get().RemoveSystem(&input_);
    }

    static void Frames(int n = 1) { test_support::RunFrames(n); }
    static void Seconds(float s) { test_support::RunSeconds(s); }

    Vector2 Screen(Vector2 world) const {
        return camera_->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    void Down(Vector2 world) {
        engine::Input::InjectPointer(engine::PointerPhase::Down, Screen(world));
        Frames();
    }
    void Move(Vector2 world) {
        engine::Input::InjectPointer(engine::PointerPhase::Move, Screen(world));
        Frames();
    }
    void Up(Vector2 world) {
        engine::Input::InjectPointer(engine::PointerPhase::Up, Screen(world));
        Frames();
    }
    /// Queues a pointer event for the next frame without running it.
    void Queue(engine::PointerPhase phase, Vector2 world) {
        engine::Input::InjectPointer(phase, Screen(world));
    }

    /// An active level controller of that mode (its object is a root of the scene).
    LevelManager* MakeLevel(GameMode mode) {
        game_->gameMode = mode;
        GameObject* level = engine::World::Get().CreateGameObject("Level");
        auto* lm = level->AddComponent<LevelManager>();
        lm->mode = mode;
        game_->TakeLevel(*lm);
        return lm;
    }

    static GameObject* Make(const std::string& name, Vector2 at = {},
                            GameObject* parent = nullptr) {
        GameObject* o = engine::World::Get().CreateGameObject(name, parent);
        o->transform().localPosition = {at.x, at.y, 0};
        return o;
    }

    engine::Camera* camera_ = nullptr;
    GamePlayManager* game_ = nullptr;

  private:
    engine::InputSystem input_;
    engine::UiSystem ui_;
};

}  // namespace modestest
