#pragma once
// The game's real scenes with the shipped content: the level flow's fixture, the shipped content
// root and the interface's types, and a way to wait for a scene the game moves to by itself.

#include <cstdlib>
#include <string>

#include "engine/core/content_path.h"
#include "tests/levelflow/levelflow_test_support.h"
#include "ui/register_game_ui.h"

namespace gameuitest {

class ShippedScenesTest : public leveltest::LevelflowTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        LevelflowTest::SetUp();
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        engine::Resources::ClearCache();
        registerGameUiTypes(engine::TypeRegistry::Get());
    }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
    /// Runs frames until the scene `name` has loaded and had its first frames.
    static void ArriveIn(const std::string& name) {
        for (int i = 0; i < 300 && Scene() != name; ++i) RunFrames(1);
        ASSERT_EQ(Scene(), name);
        RunFrames(2);
    }
};

}  // namespace gameuitest
