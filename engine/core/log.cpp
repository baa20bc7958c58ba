/*
 * Sends each line to up to three places: the open file, the platform's echo and stderr. The three
 * Debug logging calls differ in their prefix alone and meet in Write, which reads the g_file and
 * g_echo that the other calls set.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/platform/platform.h"

namespace engine {
namespace {
FILE* g_file = nullptr;
// Off at start when the platform already prints to the console, where lines would show twice.
bool g_echo = isatty(2) != 0 && !platform::EchoesToConsole();

void Write(std::string_view prefix, std::string_view line) {
    if (g_file) {
        std::fwrite(prefix.data(), 1, prefix.size(), g_file);
        std::fwrite(line.data(), 1, line.size(), g_file);
        std::fputc('\n', g_file);
        std::fflush(g_file);
    }
    platform::EchoLine("log", std::string(prefix) + std::string(line));
    if (g_echo)
        std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()),
                     line.data());
}
}  // namespace

void Debug::Log(std::string_view line) {
    Write("", line);
}
void Debug::LogWarning(std::string_view line) {
    Write("warning: ", line);
}
void Debug::LogError(std::string_view line) {
    Write("error: ", line);
}

void Debug::OpenFile(const std::string& path) {
    CloseFile();
    // After a failed open g_file stays null and Write skips the file.
    if (!path.empty()) g_file = std::fopen(path.c_str(), "a");
}
void Debug::CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}
void Debug::SetEchoToStderr(bool echo) {
    g_echo = echo;
}

}  // namespace engine
