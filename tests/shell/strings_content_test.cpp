// The shipped string tables against each other, against the content that names their keys and
// against the keys the game's code names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kContent = HUNCH_CONTENT_DIR;

// Loads one language's table as key to text. A value that is not a string fails the calling test
// and is left out, so the callers see it as a missing key.
std::map<std::string, std::string> Table(const std::string& language) {
    std::map<std::string, std::string> out;
    json parsed =
        json::parse(test_support::ReadFile((kContent / "Strings" / (language + ".json")).string()));
    for (auto& [key, value] : parsed.items()) {
        EXPECT_TRUE(value.is_string()) << language << ": " << key;
        if (value.is_string()) out[key] = value.get<std::string>();
    }
    return out;
}

// Collects the numbered slots of a text as a set, so a translation may reorder or repeat them:
// "LEVEL {0}" gives {0}, and "{1} {0} {0}" gives {0} and {1}.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    static const std::regex pattern(R"(\{[0-9]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

/// Where a JSON file of content names a text: Text components (their key or literal text) and
/// level controllers (their quest's key).
struct Uses {
    std::vector<std::pair<std::string, std::string>> keys;      // file, key
    std::vector<std::pair<std::string, std::string>> literals;  // file, text
};

// Walks the whole tree, since text components and level controllers can sit at any depth. An
// object is examined itself and then its values are visited, so anything nested inside a Text is
// found as well.
void Collect(const json& j, const std::string& file, Uses& uses) {
    if (j.is_object()) {
        if (j.value("type", "") == "Text") {
            if (j.contains("textKey"))
                uses.keys.emplace_back(file, j["textKey"].get<std::string>());
            if (j.contains("text")) uses.literals.emplace_back(file, j["text"].get<std::string>());
        }
        if (j.value("type", "") == "LevelManager" && j.contains("textQuest"))
            uses.keys.emplace_back(file, j["textQuest"].get<std::string>());
        for (const auto& [k, v] : j.items()) Collect(v, file, uses);
    } else if (j.is_array()) {
        for (const auto& v : j) Collect(v, file, uses);
    }
}

Uses ContentUses() {
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".json") continue;
        std::string file = fs::relative(entry.path(), kContent).string();
        if (file.rfind("Strings/", 0) == 0) continue;
        // Parsed without exceptions: a file that isn't valid JSON gives a discarded value and adds
        // no uses.
        json parsed = json::parse(test_support::ReadFile(entry.path().string()), nullptr, false);
        if (!parsed.is_discarded()) Collect(parsed, file, uses);
    }
    return uses;
}

// Tells words from numbers. Bytes from 0x80 up are parts of UTF-8 characters, so Chinese counts as
// letters, while "12:30" does not. The unsigned type keeps those bytes in the range that isalpha
// accepts.
bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

TEST(StringTables, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    auto en = Table("en"), zh = Table("zh");
    // An empty table would let the comparison of its keys pass without comparing anything.
    ASSERT_FALSE(en.empty());
    for (const auto& [key, text] : en) {
        auto other = zh.find(key);
        if (other == zh.end()) {
            ADD_FAILURE() << "zh.json lacks '" << key << "'";
            continue;
        }
        EXPECT_EQ(Placeholders(text), Placeholders(other->second)) << key;
        EXPECT_FALSE(other->second.empty()) << key;
        EXPECT_FALSE(text.empty()) << key;
    }
    // The shared keys are already compared, so only the presence of the zh keys in en is left to
    // check.
    for (const auto& [key, text] : zh)
        EXPECT_TRUE(en.count(key)) << "en.json lacks '" << key << "'";
}

TEST(StringTables, TheExactTextsOfTheChineseTable) {
    auto zh = Table("zh");
    EXPECT_EQ(zh["title.level"], "关卡{0}");
    EXPECT_EQ(zh["toast.video_not_loaded"], "视频未加载成功..");
    auto en = Table("en");
    EXPECT_EQ(en["title.level"], "LEVEL {0}");
}

TEST(StringTables, EveryKeyTheContentNamesExistsAndEveryShownTextHasAKey) {
    auto en = Table("en");
    Uses uses = ContentUses();
    // A floor against an idle pass: if a folder or field name changed and nothing were collected,
    // the loop below would have nothing to fail on.
    EXPECT_GT(uses.keys.size(), 60u);
    for (const auto& [file, key] : uses.keys)
        EXPECT_TRUE(en.count(key)) << file << ": '" << key << "'";
    // Numbers, and the test scene that shows the font's reach, are the only literal texts.
    for (const auto& [file, text] : uses.literals) {
        if (file == "scenes/UiTest.json") continue;
        EXPECT_FALSE(HasLetters(text) && text != "FPS:")
            << file << ": the text '" << text << "' has no string-table key";
    }
}

// Searches the sources as text, so it sees keys written as literals at the call or in a Toast
// constant; a key passed in a variable goes unseen. Checking en is enough, since the first test
// holds both tables to the same keys.
TEST(StringTables, EveryKeyTheCodeNamesExists) {
    auto en = Table("en");
    const fs::path root = kContent.parent_path();
    // Literal keys handed to the tables: Get/Format, a label's SetKey, and the kind of
    // constant that names one.
    static const std::regex call(
        R"((?:Strings::(?:Get|Format)|SetKey)\(\s*"([a-z][A-Za-z0-9_.]*)\")");
    static const std::regex constant(R"(constexpr const char\* k[A-Za-z]*Toast = "([^"]+)\")");
    int found = 0;
    for (const char* folder :
         {"shell", "ui", "levelflow", "modes", "services", "devtools", "app"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = test_support::ReadFile(entry.path().string());
            // Capture 1 of either pattern is the bare key: SetKey("title.level") gives
            // title.level.
            for (const std::regex* pattern : {&call, &constant})
                for (auto it = std::sregex_iterator(text.begin(), text.end(), *pattern);
                     it != std::sregex_iterator(); ++it) {
                    ++found;
                    EXPECT_TRUE(en.count((*it)[1])) << entry.path() << ": '" << (*it)[1] << "'";
                }
        }
    }
    // Guards against patterns or folders that no longer match: absent folders are skipped quietly,
    // so a scan that found nothing would otherwise pass.
    EXPECT_GE(found, 4);
    // Keys the code builds from a chapter's name.
    for (const char* chapter : {"Cheating", "Human", "Circle", "Around"})
        for (const std::string prefix : {"chapter.", "chapter.upper.", "title.level."})
            EXPECT_TRUE(en.count(prefix + chapter)) << prefix + chapter;
}

}  // namespace
