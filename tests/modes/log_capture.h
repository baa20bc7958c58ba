/*
 * Sends the debug log to a file named after the process for as long as the capture object lives,
 * and rereads that file on every query. Only one capture may be alive at a time in a process,
 * since a second would delete and reopen the same file.
 */
#pragma once
// Collects the debug log of one test in a temporary file.

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace modestest {

class LogCapture {
  public:
    LogCapture() : path_("/tmp/hunch_modes_log_" + std::to_string(getpid()) + ".txt") {
        std::remove(path_.c_str());
        engine::Debug::OpenFile(path_);
    }
    ~LogCapture() {
        engine::Debug::CloseFile();
        std::remove(path_.c_str());
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(path_);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the line.
        for (const auto& l : Lines()) n += l.rfind(prefix, 0) == 0;
        return n;
    }

  private:
    std::string path_;
};

}  // namespace modestest
