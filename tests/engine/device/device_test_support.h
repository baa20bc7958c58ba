/*
 * Gives each device test its own directory and a known starting state. SetUp resets the engine and
 * then points the journal, the log and the data directory at one new directory, where the tests
 * read the results. TearDown detaches all three before it deletes that directory, and puts back
 * the content root that a test may have changed.
 */
#pragma once
// A fresh engine, a temporary data dir and helpers to read what the device module wrote.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/device/toast.h"
#include "tests/support/files.h"
#include "tests/support/frames.h"

namespace devicetest {

inline std::string MakeTempDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string that ends with
    // them. The caller has to delete the directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "hunch-device-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

using test_support::ReadFile;

inline void WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps line ends such as "\r\n" exactly as given. The temporary stream closes at
    // the end of the statement, so the text can be read right after the call.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

using test_support::JournalLines;

class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        dir_ = MakeTempDir();
        engine::Journal::SetDirectory(dir_);
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::OpenFile(dir_ + "/log.txt");
        engine::Device::SetDataDir(dir_);
        engine::Device::SetUrlOpener(nullptr);
        engine::Clock::ClearStart();
        engine::Toast::Clear();
        contentRoot_ = engine::ContentPath::Root();
    }
    void TearDown() override {
        engine::ContentPath::SetRoot(contentRoot_);
        engine::Journal::SetDirectory("");
        engine::Debug::CloseFile();
        engine::Device::SetDataDir("");
        std::filesystem::remove_all(dir_);
    }
    static void RunFrames(int n) { test_support::RunFrames(n); }
    // Read while the engine still has the log open, so a line must reach the file when it is
    // logged.
    std::string Log() const { return ReadFile(dir_ + "/log.txt"); }

    std::string dir_;
    std::string contentRoot_;
};

}  // namespace devicetest
