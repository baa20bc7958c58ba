/*
 * Appends JSON lines to one file per journal name, opened at the first write and then kept open in
 * Files(). SetDirectory closes them all, so the next Write opens its file in the new directory.
 */
#include "engine/core/journal.h"

#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {
std::string g_dir;
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
std::map<std::string, std::unique_ptr<FILE, FileCloser>>& Files() {
    static std::map<std::string, std::unique_ptr<FILE, FileCloser>> files;
    return files;
}
}  // namespace

void Journal::SetDirectory(const std::string& dir) {
    Files().clear();
    g_dir = dir;
}
const std::string& Journal::Directory() {
    return g_dir;
}

void Journal::Write(const std::string& name, nlohmann::ordered_json entry) {
    if (g_dir.empty()) return;
    nlohmann::ordered_json line;
    // Round to microseconds so the text does not carry float noise of the time sum.
    line["t"] = static_cast<double>(static_cast<long long>(Time::unscaledTime * 1e6 + 0.5)) / 1e6;
    // The stamp is already in, so it leads the line; an entry's own "t" replaces the value in that
    // place.
    for (auto& [k, v] : entry.items()) line[k] = v;
    // Bytes that are not valid UTF-8 become U+FFFD; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    platform::EchoLine(name, text);
    text.push_back('\n');
    auto& slot = Files()[name];
    // A failed open leaves the slot null, so the next write tries again.
    if (!slot) slot.reset(std::fopen((g_dir + "/" + name + ".jsonl").c_str(), "a"));
    if (!slot) return;
    std::fwrite(text.data(), 1, text.size(), slot.get());
    std::fflush(slot.get());
}

}  // namespace engine
