// hunch_level_checker: checks every shipped level and prints each breach with its file. Exit
// status 1 when any level breaks a rule.
//
//   hunch_level_checker CONTENT_DIR           every template against the contract the game
//                                             relies on, and what it means: its pictures in
//                                             the palette and within the picture budget, the
//                                             kit's pictures at one scale (kit_scale.h), and
//                                             everyone its quest names in the picture
//   hunch_level_checker --layout [--pictures DIR] CONTENT_DIR
//       every level as the game scene draws it: bands, play area, slots, quest, title and
//       badge, and hidden answers (see layout_check.h); --pictures also writes the frames it
//       looked at into DIR

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <tuple>

#include "app/register_types.h"
#include "engine/core/content_path.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "modes/level_manager.h"
#include "tools/level_checker/layout_check.h"
#include "tools/level_checker/level_contract.h"
#include "tools/level_checker/level_meaning.h"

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

/// The level a template file plays: "Levels/Level12.json" is main level 12,
/// "LevelsChapterAround/Level3.json" the third of chapter Around.
std::optional<levelcheck::LevelId> LevelOf(const std::string& file) {
    auto slash = file.find('/');
    std::string folder = file.substr(0, slash), stem = std::filesystem::path(file).stem().string();
    if (stem.rfind("Level", 0) != 0 || stem.size() == 5) return std::nullopt;
    std::string digits = stem.substr(5);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    levelcheck::LevelId id;
    id.number = std::stoi(digits);
    if (folder == "Levels") return id;
    auto chapter =
        engine::EnumFromName<Chapter>(folder.substr(std::string("LevelsChapter").size()));
    if (!chapter || *chapter == Chapter::Max) return std::nullopt;
    id.chapter = *chapter;
    return id;
}

/// The template's contract and, once it builds, what it means: palette, picture budget, the kit's
/// scale, mentions.
levelcheck::Report CheckOne(const std::string& file, const levelcheck::MeaningCheck& meaning) {
    std::string error;
    auto prefab = engine::ContentLoader::ReadFile(file, &error);
    if (!prefab) return {{"does not read: " + error}, {}};
    std::unique_ptr<engine::GameObject> level;
    error = engine::ContentLoader::BuildPrefab(*prefab, level);
    if (!error.empty()) return {{"does not load: " + error}, {}};
    levelcheck::Report report = levelcheck::CheckLevelObject(*level);
    const auto text = engine::ContentPath::ReadText(file);
    for (std::string& b : meaning.Check(file, text ? *text : "", *level))
        report.breaches.push_back(std::move(b));
    return report;
}

int CheckContracts(const std::vector<std::string>& files, const std::string& content) {
    levelcheck::MeaningCheck meaning(content);
    int breaches = 0;
    for (const std::string& problem : meaning.problems()) {
        std::cout << problem << "\n";
        ++breaches;
    }
    for (const std::string& file : files) {
        levelcheck::Report report = CheckOne(file, meaning);
        for (const auto& b : report.breaches) std::cout << file << ": " << b << "\n";
        for (const auto& n : report.notes) std::cout << file << ": note: " << n << "\n";
        breaches += static_cast<int>(report.breaches.size());
    }
    std::cout << files.size() << " templates checked, " << breaches << " breaches\n";
    return breaches;
}

/// Main levels first, each folder in the order a player meets its levels (2 before 10).
std::vector<std::string> InPlayOrder(std::vector<std::string> files) {
    auto key = [](const std::string& file) {
        auto id = LevelOf(file);
        return std::tuple(id ? static_cast<int>(id->chapter) != static_cast<int>(Chapter::Max) : 2,
                          file.substr(0, file.find('/')), id ? id->number : 0, file);
    };
    std::stable_sort(files.begin(), files.end(),
                     [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return files;
}

int CheckLayouts(const std::vector<std::string>& files, const std::string& picturesDir,
                 const std::string& content) {
    levelcheck::MeaningCheck meaning(content);
    levelcheck::Stage stage;
    int breaches = 0, levels = 0;
    for (const std::string& file : files) {
        auto id = LevelOf(file);
        std::string name = file.substr(0, file.size() - 5);
        std::vector<std::string> found;
        if (!id)
            found.push_back(
                "is not a level the game plays (LevelN.json under Levels or a chapter)");
        else
            found = levelcheck::CheckLayout(stage, *id, picturesDir);
        // The level stays open as the last screen showed it: whoever its quest names must be
        // in that picture.
        if (id && stage.level())
            for (std::string& b : meaning.CheckOpened(name, stage.level()->gameObject()))
                found.push_back(std::move(b));
        ++levels;
        for (const auto& b : found) std::cout << name << ": " << b << "\n";
        breaches += static_cast<int>(found.size());
    }
    std::cout << levels << " levels laid out, " << breaches << " breaches\n";
    return breaches;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool layout = false;
    std::string pictures;
    while (!args.empty() && args.front().rfind("--", 0) == 0) {
        if (args.front() == "--layout") {
            layout = true;
            args.erase(args.begin());
        } else if (args.front() == "--pictures" && args.size() > 1) {
            pictures = args[1];
            args.erase(args.begin(), args.begin() + 2);
        } else {
            break;
        }
    }
    if (args.size() != 1 || (!pictures.empty() && !layout)) {
        std::cerr << "usage: hunch_level_checker [--layout [--pictures DIR]] CONTENT_DIR\n";
        return 2;
    }
    const std::string& content = args.front();
    engine::Debug::SetEchoToStderr(false);
    engine::ContentPath::SetRoot(content);
    auto files = Templates(content);
    if (layout) {
        std::error_code ec;
        if (!pictures.empty()) std::filesystem::create_directories(pictures, ec);
        return CheckLayouts(InPlayOrder(files), pictures, content) == 0 ? 0 : 1;
    }
    RegisterAllTypes();
    return CheckContracts(files, content) == 0 ? 0 : 1;
}
