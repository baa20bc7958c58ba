/*
 * Compares two data dirs and reports one difference as text, with an empty string for a match.
 * CompareSessions asks CompareJournal for the first mismatch in each journal and keeps the one
 * with the smallest time. Stored preferences are looked at only when the journals agree, and the
 * last frame only when the preferences agree too. The helpers share no state and read their files
 * afresh on each call.
 */
#include "engine/automation/replay_check.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "engine/render/image_io.h"

namespace engine {
namespace {

constexpr size_t kShownLineChars = 160;

// A file that cannot be opened gives no lines, so a missing journal and an empty one compare as
// equal.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Shown(const std::string& line) {
    if (line.size() <= kShownLineChars) return line;
    return line.substr(0, kShownLineChars) + "...";
}

// Parsing runs without exceptions, and a line that is broken or has no numeric "t" counts as
// infinitely late. Its difference then yields to one with a known time, but is still reported when
// there is no other.
double TimeOf(const std::string& line) {
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("t") && parsed["t"].is_number())
        return parsed["t"].get<double>();
    return std::numeric_limits<double>::infinity();
}

struct JournalDifference {
    double time = 0;
    std::string text;
};

std::optional<JournalDifference> CompareJournal(const std::string& name,
                                                const std::string& recordedDir,
                                                const std::string& replayDir, long long skip) {
    const std::string file = name + ".jsonl";
    std::vector<std::string> recorded = ReadLines(recordedDir + "/" + file);
    std::vector<std::string> replayed = ReadLines(replayDir + "/" + file);
    // A negative skip becomes 0, and one past the end becomes the line count, which leaves no
    // recorded lines to compare.
    size_t offset = static_cast<size_t>(std::max(0LL, skip));
    if (offset > recorded.size()) offset = recorded.size();
    for (size_t i = 0;; ++i) {
        bool haveRecorded = offset + i < recorded.size(), haveReplayed = i < replayed.size();
        if (!haveRecorded && !haveReplayed) return std::nullopt;
        std::string line = std::to_string(offset + i + 1);
        if (!haveRecorded)
            return JournalDifference{TimeOf(replayed[i]),
                                     file + " line " + line +
                                         ": the recorded run ends, the replay has " +
                                         Shown(replayed[i])};
        if (!haveReplayed)
            return JournalDifference{TimeOf(recorded[offset + i]),
                                     file + " line " + line +
                                         ": the replay ends, the recorded run has " +
                                         Shown(recorded[offset + i])};
        // The smaller of the two times ranks the difference: recorded at 5.0 and replayed at 4.2
        // counts as 4.2.
        if (recorded[offset + i] != replayed[i])
            return JournalDifference{std::min(TimeOf(recorded[offset + i]), TimeOf(replayed[i])),
                                     file + " line " + line + ": recorded " +
                                         Shown(recorded[offset + i]) + ", replayed " +
                                         Shown(replayed[i])};
    }
}

// Strings come out in quotes, so the number 5 and the text "5" look different in the message.
std::string ValueText(const PrefsStore::Entry& e) {
    return e.isInt ? std::to_string(e.intValue) : nlohmann::json(e.stringValue).dump();
}

// Walks both lists in step like a merge, which relies on All() giving entries in ascending key
// order. With recorded keys coins and level against level alone, coins < level at the first step,
// so coins is reported as absent from the replay.
std::string ComparePrefs(const std::string& recordedDir, const std::string& replayDir) {
    std::string error;
    auto recorded = PrefsStore::Open(recordedDir, &error);
    if (!recorded) return "prefs: cannot open the recorded store: " + error;
    auto replayed = PrefsStore::Open(replayDir, &error);
    if (!replayed) return "prefs: cannot open the replay's store: " + error;
    std::vector<PrefsStore::Entry> a = recorded->All(), b = replayed->All();
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // When j is at the end, the loop condition guarantees that i is not, so a[i] exists.
        if (j == b.size() || (i < a.size() && a[i].key < b[j].key))
            return "prefs: key " + a[i].key + ": recorded " + ValueText(a[i]) +
                   ", absent from the replay";
        if (i == a.size() || b[j].key < a[i].key)
            return "prefs: key " + b[j].key + ": absent from the recorded run, replayed " +
                   ValueText(b[j]);
        if (!(a[i] == b[j]))
            return "prefs: key " + a[i].key + ": recorded " + ValueText(a[i]) + ", replayed " +
                   ValueText(b[j]);
        ++i;
        ++j;
    }
    return "";
}

std::string Hex(const Color32& c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

std::string CompareFrames(const std::string& recordedDir, const std::string& replayDir) {
    const std::string recordedPath = recordedDir + "/" + kLastFrameFile,
                      replayPath = replayDir + "/" + kLastFrameFile;
    if (!std::filesystem::exists(recordedPath))
        return std::string("last frame: the recorded run left no ") + kLastFrameFile;
    if (!std::filesystem::exists(replayPath))
        return std::string("last frame: the replay left no ") + kLastFrameFile;
    std::string error;
    auto a = DecodeImageFile(recordedPath, 0, 0, &error);
    if (!a) return "last frame: " + error;
    auto b = DecodeImageFile(replayPath, 0, 0, &error);
    if (!b) return "last frame: " + error;
    // Must precede the pixel loop, which uses one index, computed from the recorded image's size,
    // for both images.
    if (a->width != b->width || a->height != b->height)
        return "last frame: recorded " + std::to_string(a->width) + "x" +
               std::to_string(a->height) + ", replayed " + std::to_string(b->width) + "x" +
               std::to_string(b->height);
    long long differing = 0;
    std::string first;
    // Rows are stored bottom first; the first difference is told from the top, as it is seen.
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x) {
            // In a 4x3 image, x = 1 in the top row gives (3 - 1 - 0) * 4 + 1 = 9, which is in the
            // last stored row.
            size_t at = static_cast<size_t>(a->height - 1 - y) * static_cast<size_t>(a->width) +
                        static_cast<size_t>(x);
            if (a->pixels[at] == b->pixels[at]) continue;
            if (differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): recorded " +
                        Hex(a->pixels[at]) + ", replayed " + Hex(b->pixels[at]);
        }
    if (differing == 0) return "";
    return "last frame: " + std::to_string(differing) + " pixels differ, the first at " + first;
}

}  // namespace

// Uses the same reader as CompareJournal, so a count taken before a session fits
// recordedJournalStart as it is.
long long CountJournalLines(const std::string& dir, const std::string& name) {
    return static_cast<long long>(ReadLines(dir + "/" + name + ".jsonl").size());
}

std::string CompareSessions(const std::string& recordedDir, const std::string& replayDir,
                            const SessionComparison& how) {
    std::optional<JournalDifference> earliest;
    for (const char* name : kComparedJournals) {
        auto skip = how.recordedJournalStart.find(name);
        auto difference = CompareJournal(name, recordedDir, replayDir,
                                         skip == how.recordedJournalStart.end() ? 0 : skip->second);
        if (difference && (!earliest || difference->time < earliest->time)) earliest = difference;
    }
    if (earliest) return earliest->text;
    if (std::string prefs = ComparePrefs(recordedDir, replayDir); !prefs.empty()) return prefs;
    if (how.compareLastFrame) return CompareFrames(recordedDir, replayDir);
    return "";
}

}  // namespace engine
