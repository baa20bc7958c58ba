#pragma once
// Collects one test's device journal in a temporary folder.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/journal.h"

namespace modestest {

class JournalCapture {
  public:
    JournalCapture() : dir_("/tmp/hunch_modes_journal_" + std::to_string(getpid())) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Journal::SetDirectory(dir_);
    }
    ~JournalCapture() {
        engine::Journal::SetDirectory("");
        std::filesystem::remove_all(dir_);
    }
    /// Lines of device.jsonl that contain `text`.
    int DeviceLinesWith(const std::string& text) const {
        std::ifstream in(dir_ + "/device.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

  private:
    std::string dir_;
};

}  // namespace modestest
