#pragma once
/// The debug log: one plain line per entry in log.txt of the data dir, and on stderr when
/// that is a terminal.

#include <string>
#include <string_view>

namespace engine {

class Debug {
  public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

    /// Where lines go; empty path: stderr only. Opened in append mode.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    static void SetEchoToStderr(bool echo);
};

}  // namespace engine
