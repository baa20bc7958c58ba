// hunch_level_checker: checks every shipped level template against the contract the game
// relies on and prints each breach with its file. Exit status 1 when any template breaks it.
//
//   hunch_level_checker CONTENT_DIR

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/register_types.h"
#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "tools/level_checker/level_contract.h"

namespace {


/// Resource paths of the templates: Levels/*.json and LevelsChapter*/*.json, sorted.
std::vector<std::string> Templates(const std::filesystem::path& content) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator(content, ec)) {
        std::string name = dir.path().filename().string();
        if (!dir.is_directory() || (name != "Levels" && name.rfind("LevelsChapter", 0) != 0))
            continue;
        for (const auto& file : std::filesystem::directory_iterator(dir.path(), ec))
            if (file.path().extension() == ".json")
                out.push_back(name + "/" + file.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hunch_level_checker CONTENT_DIR\n";
        return 2;
    }
    engine::Debug::SetEchoToStderr(false);
    engine::ContentPath::SetRoot(argv[1]);
    RegisterAllTypes();
    int breaches = 0;
    auto files = Templates(argv[1]);
    for (const std::string& file : files) {
        std::string error;
        auto prefab = engine::ContentLoader::ReadFile(file, &error);
        levelcheck::Report report = prefab ? levelcheck::CheckTemplate(*prefab)
                                           : levelcheck::Report{{"does not read: " + error}, {}};
        for (const auto& b : report.breaches) std::cout << file << ": " << b << "\n";
        for (const auto& n : report.notes) std::cout << file << ": note: " << n << "\n";
        breaches += static_cast<int>(report.breaches.size());
    }
    std::cout << files.size() << " templates checked, " << breaches << " breaches\n";
    return breaches == 0 ? 0 : 1;
}
