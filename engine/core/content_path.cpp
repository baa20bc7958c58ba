/*
 * Turns relative resource names into paths under one process-wide root folder and reads them as
 * text. ReadText goes through Resolve, which goes through IsSafe, so a name is checked before any
 * file is opened; refusals come back as nullopt, with a message if the caller gave a string for
 * it.
 */
#include "engine/core/content_path.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
// A function-local static is built on first use, so SetRoot also works from another file's static
// initialiser.
std::string& RootStorage() {
#ifdef HUNCH_CONTENT_DIR
    static std::string root = HUNCH_CONTENT_DIR;
#else
    static std::string root = "content";
#endif
    return root;
}
}  // namespace

void ContentPath::SetRoot(std::string root) {
    RootStorage() = std::move(root);
}
const std::string& ContentPath::Root() {
    return RootStorage();
}

bool ContentPath::IsSafe(std::string_view p) {
    if (p.empty() || p.front() == '/') return false;
    for (char c : p) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '/' || c == '.' || c == '-';
        if (!ok) return false;
    }
    // Checks each part between slashes. `<=` gives a trailing slash one more pass: for "Levels/"
    // start becomes 7, the size, and the empty part is refused.
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ContentPath::Resolve(std::string_view relative, std::string* error) {
    if (!IsSafe(relative)) {
        if (error) *error = "resource path '" + std::string(relative) + "' is not allowed";
        return std::nullopt;
    }
    return Root() + "/" + std::string(relative);
}

std::optional<std::string> ContentPath::ReadText(std::string_view relative, std::string* error) {
    auto full = Resolve(relative, error);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        if (error) *error = "content file '" + std::string(relative) + "' not found";
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file inserts nothing and yields "", not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
