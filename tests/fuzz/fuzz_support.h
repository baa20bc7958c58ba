#pragma once
// What the harnesses share: a scratch folder for the process and quiet logs.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace fuzz {

/// A folder of this process's own, made on first use and left for the system's temp cleaner
/// (a harness never returns control to remove it).
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        engine::Debug::SetEchoToStderr(false);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hunch-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        return pattern;
    }();
    return dir;
}

inline std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDir() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzz
