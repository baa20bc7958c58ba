/*
 * Turns a name from a script into a path under a given folder, or into a phrase saying why not.
 * CheckRunFolderName judges the text alone; RunFolderPath calls it first, then looks for links on
 * disk, and makes folders last.
 */
#include "engine/automation/run_folder.h"

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace

std::string CheckRunFolderName(const std::string& name) {
    if (name.empty()) return "an empty name is not a file in the data dir";
    if (name.find('\0') != std::string::npos)
        return "a name holding a NUL character is not a file in the data dir";
    if (name.front() == '/') return Quoted(name) + " is not in the data dir (names are relative)";
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused, although it would end
    // up inside.
    for (const auto& part : fs::path(name))
        if (part == "..") return Quoted(name) + " goes up out of the data dir";
    return "";
}

std::string CheckReportName(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..")
        return Quoted(name) + " is not a folder name";
    return CheckRunFolderName(name);
}

std::string RunFolderPath(const std::string& dir, const std::string& name, std::string* error) {
    if (std::string why = CheckRunFolderName(name); !why.empty()) {
        *error = why;
        return "";
    }
    // A link planted in the data dir would carry the write out of it; none is followed.
    fs::path at(dir);
    std::error_code ec;
    for (const auto& part : fs::path(name).relative_path()) {
        at /= part;
        // symlink_status looks at the link itself rather than its target. A part that does not
        // exist yet is no link and passes.
        if (fs::is_symlink(fs::symlink_status(at, ec))) {
            *error = Quoted(name) + " passes through a link, which may lead out of the data dir";
            return "";
        }
    }
    fs::path parent = fs::path(dir) / fs::path(name).parent_path();
    // Runs after the link check, so nothing is made through a link. Folders already there are no
    // error.
    fs::create_directories(parent, ec);
    if (ec) {
        *error = "cannot make the folder for " + Quoted(name) + ": " + ec.message();
        return "";
    }
    return (fs::path(dir) / name).string();
}

}  // namespace engine
