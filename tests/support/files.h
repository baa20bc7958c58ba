#pragma once
// Reading what a run left in its data folder: the log and the journals (NAME.jsonl).
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test_support {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The lines of log.txt in `dir`.
inline std::vector<std::string> LogLines(const std::string& dir) {
    return ReadLines(dir + "/log.txt");
}

enum class Stamps { Keep, Drop };

/// The entries of NAME.jsonl in `dir`, parsed; with Stamps::Drop without their time stamps ("t"),
/// so that runs compare equal whatever the clock read.
inline std::vector<nlohmann::json> JournalLines(const std::string& dir, const std::string& name,
                                                Stamps stamps = Stamps::Keep) {
    std::vector<nlohmann::json> entries;
    for (const auto& line : ReadLines(dir + "/" + name + ".jsonl")) {
        auto entry = nlohmann::json::parse(line);
        if (stamps == Stamps::Drop) entry.erase("t");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace test_support
