#pragma once
// A fresh engine, in-memory preferences, a fixed local clock and a temporary folder that
// catches the debug log and the output journals, for every shell test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/register_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/device/clock.h"
#include "engine/device/date_time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "services/register_services.h"
#include "services/services_system.h"
#include "shell/register_shell.h"
#include "tests/support/files.h"
#include "tests/support/frames.h"

namespace shelltest {

inline engine::DateTime At(const char* text) {
    auto t = engine::DateTime::Parse(text);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(engine::DateTime());
}

/// Every type the game knows: the shell's scenes hold the whole game's components.
inline void RegisterAll() {
    RegisterAllTypes();
}

/// A new object in the active scene with one component of type T.
template <class T>
T* Make(const char* name) {
    return engine::World::Get().CreateGameObject(name)->AddComponent<T>();
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services::ServicesSystem::Install();
        engine::Engine::Get().Reset();
        RegisterAll();
        engine::PlayerPrefs::Use(nullptr);
        engine::Clock::SetStart(At("2026-12-01T09:00:00"));
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "hunch-shell-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::Journal::SetDirectory(dir_);
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::OpenFile(dir_ + "/log.txt");
    }
    void TearDown() override {
        engine::Debug::CloseFile();
        engine::Journal::SetDirectory("");
        engine::Clock::ClearStart();
        engine::PlayerPrefs::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    /// Starts the run again at another local time, keeping the stored preferences: what a
    /// later start of the app sees.
    void Restart(const char* now) {
        engine::Engine::Get().Reset();
        engine::Clock::SetStart(At(now));
    }

    static void RunFrames(int n) { test_support::RunFrames(n); }
    /// Runs frames until `done` holds or `seconds` of engine time pass; the engine time then.
    static double RunUntil(const std::function<bool()>& done, double seconds) {
        return test_support::RunUntilSeconds(done, seconds);
    }

    std::vector<std::string> LogLines() const { return test_support::LogLines(dir_); }
    bool Logged(const std::string& line) const {
        for (const auto& l : LogLines())
            if (l == line) return true;
        return false;
    }
    /// Lines of NAME.jsonl without their time stamps.
    std::vector<nlohmann::json> Journal(const std::string& name) const {
        return test_support::JournalLines(dir_, name, test_support::Stamps::Drop);
    }
    /// Names of the analytics events sent, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : Journal("analytics"))
            if (e["type"] == "event") names.push_back(e["name"]);
        return names;
    }

    std::string dir_;
};

}  // namespace shelltest
