#pragma once
// A fresh engine with the input system plugged in, and one-frame stepping.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace inputtest {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Engine::Get().AddSystem(&system_);
        engine::Engine::Get().Reset();
    }
    void TearDown() override {
        engine::Engine::Get().RemoveSystem(&system_);
        engine::Input::SetWindowToScreen(nullptr);
    }
    static void Frame() { engine::Engine::Get().Frame(0.02f, 1); }

  private:
    engine::InputSystem system_;
};

}  // namespace inputtest
