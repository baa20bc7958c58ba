/*
 * Finds the text for a key in the current language, then in English, and finally falls back to the
 * key itself. TableOf reads a language's JSON file on first use and keeps the result, while Get,
 * Format, Has and Keys all work through it. The language, tables, past warnings and generation
 * counter share one process-wide State. SetLanguage and Reload raise the generation, which tells
 * holders of a shown text to fetch it again.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/content_path.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language = "en";
    std::string root;  // the content folder the tables were read from
    int generation = 0;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, Table, std::less<>> tables;
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static auto* state = new State();  // texts are looked up until the very end of the process
    return *state;
}

// The whole message is the key for "once", so the same text key missing in two languages is logged
// for each.
void WarnOnce(const std::string& what) {
    if (S().warned.insert(what).second) Debug::LogWarning(what);
}

const Table& TableOf(std::string_view language) {
    State& s = S();
    // Tests and tools point the content folder elsewhere: tables belong to the folder read.
    if (s.root != ContentPath::Root()) {
        s.tables.clear();
        s.root = ContentPath::Root();
    }
    if (auto it = s.tables.find(language); it != s.tables.end()) return it->second;
    // The empty table is stored before the file is read. A file that fails to load therefore stays
    // an empty table and is not read again until Reload or a change of content folder. Map nodes
    // do not move, so Get can hold this reference while the English table is added.
    Table& table = s.tables[std::string(language)];
    const std::string path = "Strings/" + std::string(language) + ".json";
    std::string error;
    auto text = ContentPath::ReadText(path, &error);
    if (!text) {
        WarnOnce("strings: cannot read " + path + ": " + error);
        return table;
    }
    // With exceptions off, malformed JSON yields a discarded value, which also fails the is_object
    // test.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        WarnOnce("strings: " + path + " is not a JSON object of texts");
        return table;
    }
    for (auto& [key, value] : parsed.items()) {
        if (value.is_string())
            table[key] = value.get<std::string>();
        else
            WarnOnce("strings: " + path + ": '" + key + "' is not a text; ignored");
    }
    return table;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

const std::vector<std::string>& Strings::Languages() {
    static const std::vector<std::string> languages{"en", "zh"};
    return languages;
}

// "zh_CN.UTF-8" is cut at the underscore to "zh" and matches; "C" becomes "c", matches nothing and
// gives "en". A name with no separator is used whole.
std::string Strings::Supported(std::string_view systemName) {
    // "zh_CN.UTF-8", "zh-Hans-CN", "zh_TW", "zh": the part before the first separator names it.
    std::string name = Lower(systemName.substr(0, systemName.find_first_of("_-.@")));
    for (const std::string& l : Languages())
        if (name == l) return l;
    return "en";
}

void Strings::SetLanguage(std::string_view language) {
    std::string chosen = Supported(language);
    State& s = S();
    // Choosing the current language again leaves the generation alone, so shown texts are not
    // refreshed for nothing.
    if (chosen == s.language) return;
    s.language = chosen;
    ++s.generation;
}

const std::string& Strings::Language() {
    return S().language;
}

int Strings::Generation() {
    return S().generation;
}

std::string Strings::Get(std::string_view key) {
    const std::string& language = S().language;
    const Table& own = TableOf(language);
    if (auto it = own.find(key); it != own.end()) return it->second;
    const Table& english = TableOf("en");
    if (auto it = english.find(key); it != english.end()) {
        WarnOnce("strings: '" + std::string(key) + "' has no " + language + " text; English shown");
        return it->second;
    }
    WarnOnce("strings: no text for '" + std::string(key) + "'");
    return std::string(key);
}

// Replaces "{n}" where n has one or two digits. For "LEVEL {0}" with "7", the brace is at 6 and
// its close at 8, so n is 0 and the result is "LEVEL 7". Anything else in braces, or an index with
// no argument, is copied as it stands. Inserted arguments are not scanned again, so braces inside
// them stay literal.
std::string Strings::Format(std::string_view key, const std::vector<std::string>& args) {
    std::string text = Get(key), out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i);
            if (close != std::string::npos && close > i + 1 && close - i <= 3 &&
                std::all_of(text.begin() + static_cast<long>(i) + 1,
                            text.begin() + static_cast<long>(close),
                            [](char c) { return c >= '0' && c <= '9'; })) {
                size_t n = std::stoul(text.substr(i + 1, close - i - 1));
                if (n < args.size()) {
                    out += args[n];
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

bool Strings::Has(std::string_view key) {
    return TableOf("en").count(key) > 0;
}

std::vector<std::string> Strings::Keys(std::string_view language) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TableOf(language)) keys.push_back(key);
    return keys;
}

// Keeps the chosen language. The generation rises although the language is the same, because the
// texts behind the keys may differ.
void Strings::Reload() {
    State& s = S();
    s.tables.clear();
    s.warned.clear();
    ++s.generation;
}

}  // namespace engine
