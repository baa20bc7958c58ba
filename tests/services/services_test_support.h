#pragma once
// A fresh engine, preference map, data dir and stand-in configuration per test, plus readers
// for the journals and the debug log the services write.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "services/register_services.h"
#include "services/stand_ins.h"
#include "tests/support/files.h"
#include "tests/support/frames.h"

namespace services::test {

using nlohmann::json;

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "hunch-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::OpenFile(dir_ + "/log.txt");
        engine::Journal::SetDirectory(dir_);
        engine::PlayerPrefs::Use(nullptr);
        static const bool registered = [] {
            registerServicesTypes(engine::TypeRegistry::Get());
            return true;
        }();
        (void)registered;
        ASSERT_EQ(ConfigureStandIns(Options()), "");
        // After the services' system is installed, so that its run state starts afresh too.
        engine::Engine::Get().Reset();
    }

    void TearDown() override {
        engine::Engine::Get().Reset();
        ConfigureStandIns(StandInOptions{});
        engine::Journal::SetDirectory("");
        engine::Debug::CloseFile();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    /// The stand-ins' settings of the test; deterministic worker unless a test says otherwise.
    virtual StandInOptions Options() {
        StandInOptions o;
        o.threadedWorker = false;
        return o;
    }

    const std::string& dir() const { return dir_; }

    static void RunFrames(int n) { test_support::RunFrames(n); }
    static void RunSeconds(float seconds) { test_support::RunSeconds(seconds); }
    /// Runs frames until `done` holds; false when it never did within `maxFrames`.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        return test_support::RunUntilFrames(done, maxFrames);
    }

    std::vector<json> Journal(const std::string& name) const {
        return test_support::JournalLines(dir_, name);
    }
    /// Journal lines of one "type".
    std::vector<json> JournalOf(const std::string& name, const std::string& type) const {
        std::vector<json> out;
        for (auto& line : Journal(name))
            if (line.value("type", "") == type) out.push_back(line);
        return out;
    }
    /// Names of the analytics events sent, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto& e : JournalOf("analytics", "event")) names.push_back(e["name"]);
        return names;
    }
    std::vector<std::string> LogLines() const { return test_support::LogLines(dir_); }
    bool LogHas(const std::string& line) const {
        for (auto& l : LogLines())
            if (l == line) return true;
        return false;
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

  private:
    std::string dir_;
};

/// Parameters of an analytics journal line as (name, value) pairs.
inline std::vector<std::pair<std::string, std::string>> Params(const json& event) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& p : event["params"]) out.emplace_back(p[0], p[1]);
    return out;
}

}  // namespace services::test
