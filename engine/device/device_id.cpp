#include "engine/device/device_id.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Someone editing the file by hand may leave a line end behind.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace

bool IsValidDeviceId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string MakeDeviceId() {
    static const char kHex[] = "0123456789abcdef";
    std::string id;
    for (int half = 0; half < 2; ++half) {
        uint64_t bits = Random::NextBits();
        for (int i = 0; i < 16; ++i, bits >>= 4) id.push_back(kHex[bits & 0xF]);
    }
    return id;
}

std::string LoadOrCreateDeviceId(const std::string& dir) {
    if (dir.empty()) return MakeDeviceId();
    const std::string path = dir + "/" + kDeviceIdFile;
    auto text = ReadFile(path);
    if (text && IsValidDeviceId(*text)) return *text;
    if (text) Debug::LogWarning("device id: '" + path + "' is not a valid id; making a new one");
    std::string id = MakeDeviceId();
    if (!WriteFile(path, id)) Debug::LogError("device id: cannot write '" + path + "'");
    return id;
}

}  // namespace engine
