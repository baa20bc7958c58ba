/*
 * Compares what a level's quest says with what its picture shows, and checks the colours and
 * decoded size of the pictures its template names. The constructor loads the palette, the kit's
 * inventory and the English quests once, collecting load failures in `problems_`; the const checks
 * then only read those tables. `Check` goes through the pictures, then the kit's scale, then the
 * mentions list against the quest and the object tree. `CheckOpened` rereads the same mentions and
 * looks at which objects are active and drawing, so its result depends on the state the level is
 * in when it is called.
 */
#include "tools/level_checker/level_meaning.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/render/image_io.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "modes/level_manager.h"
#include "tools/level_checker/kit_scale.h"

namespace levelcheck {
namespace {

using nlohmann::json;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters here and in the other character tests: the <cctype>
    // functions are undefined for negative values, which bytes above 127 become where char is
    // signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

// These are the SVG properties whose value is a colour, compared case-sensitively and as a whole,
// so "stroke-width" is not a paint.
bool IsPaint(std::string_view name) {
    static const char* const kPaints[] = {"fill",        "stroke",         "stop-color",
                                          "flood-color", "lighting-color", "color"};
    return std::any_of(std::begin(kPaints), std::end(kPaints),
                       [&](const char* p) { return name == p; });
}

// Values that name no colour of their own. A "url(" value points at something like a gradient,
// whose stops carry their own "stop-color" and are picked up there. The `rfind` with position 0
// tests only the start of the text.
bool IsNoColour(const std::string& value) {
    const std::string v = Lower(value);
    return v.empty() || v == "none" || v == "transparent" || v == "currentcolor" ||
           v == "inherit" || v.rfind("url(", 0) == 0;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Whether the object draws a picture as the level opens: every object up to the root active,
/// and the object (or one of its parts) carrying a sprite or an image with a picture.
bool DrawsAPicture(const engine::GameObject& o) {
    // An inactive object ends the search for its whole branch, so an active child under it does
    // not count as drawn.
    if (!o.activeSelf()) return false;
    if (auto* r = o.GetComponent<engine::SpriteRenderer>(); r && r->enabled() && r->sprite)
        return true;
    if (auto* i = o.GetComponent<engine::Image>(); i && i->enabled() && !i->sprite.empty())
        return true;
    return std::any_of(o.children().begin(), o.children().end(),
                       [](const auto& child) { return DrawsAPicture(*child); });
}

// Looks upwards first, since one inactive ancestor hides the object, then leaves the object itself
// and its parts to `DrawsAPicture`.
bool ShownAtStart(const engine::GameObject& o) {
    for (const engine::GameObject* up = o.parent(); up; up = up->parent())
        if (!up->activeSelf()) return false;
    return DrawsAPicture(o);
}

/// The word starts a word of the quest ("key" in "keys", "bunny" in "bunny's").
bool QuestSays(const std::string& quest, const std::string& word) {
    const std::string q = Lower(quest), w = Lower(word);
    // Each hit inside a longer word is passed over and the search resumes one character later. For
    // "key" in "monkey keys" the hit at 3 follows an "n" and is refused, while the hit at 7
    // follows a space and is accepted.
    for (size_t at = q.find(w); at != std::string::npos; at = q.find(w, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(q[at - 1]))) return true;
    return false;
}

std::string MiB(size_t bytes) {
    char text[32];
    // 1 << 20 is the bytes in one MiB, so 1572864 bytes print as "1.5 MiB".
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

}  // namespace

// Scans for an equals sign followed by a quote instead of parsing the XML, then reads the
// attribute's name backwards and its value forwards. Colours come back as written, in order of
// first appearance. Only identical spellings are merged, so "#fff" and "#FFFFFF" are two entries
// until `CanonicalColour` brings them together.
std::vector<std::string> ColoursIn(std::string_view svg) {
    std::vector<std::string> out;
    auto add = [&out](std::string value) {
        value = Trimmed(value);
        if (IsNoColour(value)) return;
        if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
    };
    // name="value" and name='value' attributes.
    for (size_t at = 0; at < svg.size(); ++at) {
        if (svg[at] != '=' || at + 1 >= svg.size() || (svg[at + 1] != '"' && svg[at + 1] != '\''))
            continue;
        size_t start = at;
        // The hyphen counts as part of the name, so "stop-color" is read whole and "data-color" is
        // not mistaken for "color".
        while (start > 0 &&
               (std::isalnum(static_cast<unsigned char>(svg[start - 1])) || svg[start - 1] == '-'))
            --start;
        const std::string_view name = svg.substr(start, at - start);
        const char quote = svg[at + 1];
        const size_t end = svg.find(quote, at + 2);
        if (end == std::string_view::npos) break;
        const std::string_view value = svg.substr(at + 2, end - at - 2);
        if (IsPaint(name)) add(std::string(value));
        if (name == "style") {
            // name: value; name: value
            std::string_view rest = value;
            // Takes one declaration per turn: "fill:#FFF;stroke:none" adds "#FFF", then drops
            // "none" in `add`. When no semicolon is left, `rest` becomes empty, which ends the
            // loop.
            while (!rest.empty()) {
                const size_t semi = rest.find(';');
                const std::string_view item = rest.substr(0, semi);
                const size_t colon = item.find(':');
                if (colon != std::string_view::npos && IsPaint(Trimmed(item.substr(0, colon))))
                    add(std::string(item.substr(colon + 1)));
                rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
            }
        }
        // Jumps to the closing quote, so an equals sign inside a value is never taken for another
        // attribute.
        at = end;
    }
    return out;
}

// Gives one spelling per colour, so that palette and pictures can be compared as text: "#abc"
// becomes "#AABBCC" and "white" becomes "#FFFFFF". Every other form, such as "rgb(...)" or another
// colour name, gives an empty string.
std::string CanonicalColour(std::string_view written) {
    std::string v = Lower(Trimmed(written));
    static const std::map<std::string, std::string> kNames = {{"white", "#ffffff"},
                                                              {"black", "#000000"}};
    if (auto named = kNames.find(v); named != kNames.end()) v = named->second;
    // This length test must come before `v[0]` is looked at, as it also turns away empty text.
    if (v.size() != 4 && v.size() != 7) return "";
    if (v[0] != '#' || !std::all_of(v.begin() + 1, v.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        }))
        return "";
    // The braced list copies the old characters before the assignment replaces them, so `v` can be
    // built from itself.
    if (v.size() == 4) v = {'#', v[1], v[1], v[2], v[2], v[3], v[3]};
    for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return v;
}

// The three rules are tested independently, so one word can yield several lines: the quest lacks
// it, its list is empty, or some of its paths lead to no object.
std::vector<std::string> CheckMentions(const std::string& quest, const Mentions& mentions,
                                       engine::GameObject& level) {
    std::vector<std::string> out;
    for (const auto& [word, paths] : mentions) {
        const std::string named = "mention '" + word + "'";
        if (!QuestSays(quest, word))
            out.push_back(named + ": the quest \"" + quest + "\" does not say it");
        if (paths.empty()) out.push_back(named + ": lists no object that shows it");
        for (const std::string& path : paths)
            if (!level.Find(path))
                out.push_back(named + ": the level has no object '" + path + "'");
    }
    return out;
}

// One shown object is enough for a word; its other objects may be hidden or missing. A word with
// an empty path list is passed over too, because `anyFound` is then false.
std::vector<std::string> MentionsNotShown(const Mentions& mentions, engine::GameObject& level) {
    std::vector<std::string> out;
    for (const auto& [word, paths] : mentions) {
        const bool shown = std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
            engine::GameObject* o = level.Find(path);
            return o && ShownAtStart(*o);
        });
        // A word whose objects are all missing is the template's fault, named by CheckMentions.
        const bool anyFound = std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
            return level.Find(path) != nullptr;
        });
        if (!shown && anyFound)
            out.push_back("mention '" + word +
                          "': named in the quest but not in the picture as the level opens "
                          "(none of its objects is shown drawing a picture)");
    }
    return out;
}

MeaningCheck::MeaningCheck(std::string contentDir) : content_(std::move(contentDir)) {
    const std::filesystem::path root(content_);
    const auto palette = ReadFile(root / "art/kit/palette.json");
    try {
        // Throwing here sends a missing file through the same handler as broken JSON or a bad
        // colour, so each ends as one line in `problems_` and construction goes on.
        if (!palette) throw std::runtime_error("missing");
        const json parsed = json::parse(*palette);
        for (const auto& [name, colour] : parsed.at("colours").items()) {
            std::string canonical = CanonicalColour(colour.get<std::string>());
            // Refusing unreadable entries keeps the empty string out of `palette_`. `Check` relies
            // on that: a picture's colour that has no canonical form is then never found in the
            // palette.
            if (canonical.empty()) throw std::runtime_error("'" + name + "' is no #RRGGBB colour");
            palette_.insert(canonical);
        }
    } catch (const std::exception& e) {
        problems_.push_back("art/kit/palette.json: cannot read the palette (" +
                            std::string(e.what()) +
                            "); write it with tools/content/kit/palette.py");
    }
    // A try block of its own, so a palette that fails to load does not keep the inventory from
    // being read.
    try {
        const auto inventory = ReadFile(root / "art/kit/inventory.json");
        if (!inventory) throw std::runtime_error("missing");
        kit_ = ReadKitInventory(*inventory);
    } catch (const std::exception& e) {
        problems_.push_back("art/kit/inventory.json: cannot read the kit's inventory (" +
                            std::string(e.what()) + "); write it with tools/content/kit/build.py");
    }
    // A missing strings file adds no problem here. `quests_` stays empty, and `Check` then reports
    // each level that lists mentions as having no English quest.
    if (const auto strings = ReadFile(root / "Strings/en.json")) {
        try {
            const json parsed = json::parse(*strings);
            // Entries that are not strings are skipped, since `get<std::string>` would throw on
            // them and end the loop before the later quests were read.
            for (const auto& [key, text] : parsed.items())
                if (text.is_string()) quests_[key] = text.get<std::string>();
        } catch (const std::exception& e) {
            problems_.push_back("Strings/en.json: " + std::string(e.what()));
        }
    }
}

// Gathers breaches instead of stopping at the first one. Only the mentions part returns early, so
// it has to stay last or the picture and scale checks would be lost with it.
std::vector<std::string> MeaningCheck::Check(const std::string& file, std::string_view templateText,
                                             engine::GameObject& level) const {
    std::vector<std::string> out;
    const std::filesystem::path root(content_);
    size_t decoded = 0;
    std::string largest;
    size_t largestBytes = 0;
    for (const std::string& picture : engine::Sprite::PicturesNamedIn(templateText)) {
        const auto bytes = ReadFile(root / picture);
        if (!bytes) continue;  // the contract check names a missing picture
        const bool svg = picture.ends_with(".svg");
        // With an empty palette every colour would count as foreign, so the test is left out; the
        // load failure is already in `problems_`.
        if (svg && !palette_.empty()) {
            std::vector<std::string> off;
            for (const std::string& colour : ColoursIn(*bytes))
                if (!palette_.count(CanonicalColour(colour))) off.push_back(colour);
            if (!off.empty()) {
                std::string list;
                for (const auto& c : off) list += (list.empty() ? "" : ", ") + c;
                out.push_back(picture + " uses colours outside the palette: " + list +
                              " (take them from tools/content/kit/palette.py)");
            }
        }
        const engine::ClaimedSize size = engine::ClaimedImageSize(*bytes, svg);
        // Decoded size at four bytes a pixel, with fractional sides rounded up: 100.5 by 50 counts
        // as 101 * 50 * 4 = 20200 bytes. The file's own compressed size plays no part.
        const size_t cost = static_cast<size_t>(std::ceil(size.width)) *
                            static_cast<size_t>(std::ceil(size.height)) * 4;
        decoded += cost;
        if (cost > largestBytes) largestBytes = cost, largest = picture;
    }
    // The budget covers the sum over the level's pictures, and a sum exactly on it passes. The
    // largest picture is named as the first place to save.
    if (decoded > kPictureBudgetBytes)
        out.push_back("its pictures take " + MiB(decoded) + " decoded, over the budget of " +
                      MiB(kPictureBudgetBytes) + " (the largest: " + largest + ", " +
                      MiB(largestBytes) + "); share pictures or draw them smaller");
    for (std::string& b : CheckKitScale(kit_, level)) out.push_back(std::move(b));

    // Expects `file` to end in ".json", as the last five characters are cut without a look at
    // them. The rest is the name under which the mentions list is stored.
    const std::string name = file.substr(0, file.size() - std::string(".json").size());
    Mentions mentions;
    std::string breach;
    if (!ReadMentions(name, mentions, breach)) {
        out.push_back(breach);
        return out;
    }
    const LevelManager* controller = level.GetComponent<LevelManager>();
    // `textQuest` is the key into the English strings. A level without a controller and a key
    // without a text both end at `quests_.end()`, so the branch below handles them alike.
    const auto quest = controller ? quests_.find(controller->textQuest) : quests_.end();
    if (quest == quests_.end()) {
        // A level without a quest is accepted as long as its mentions list is empty too.
        if (!mentions.empty())
            out.push_back("mentions/" + name +
                          ".json: lists mentions, but the level has no "
                          "English quest");
        return out;
    }
    for (std::string& b : CheckMentions(quest->second, mentions, level))
        out.push_back("mentions/" + name + ".json: " + b);
    return out;
}

// Expects the level in its opening state, because activity flags decide the result. An unreadable
// mentions list gives no lines here, as `Check` reports that same failure.
std::vector<std::string> MeaningCheck::CheckOpened(const std::string& name,
                                                   engine::GameObject& level) const {
    Mentions mentions;
    std::string breach;
    if (!ReadMentions(name, mentions, breach)) return {};  // the contract check says why
    std::vector<std::string> out;
    for (std::string& b : MentionsNotShown(mentions, level))
        out.push_back("mentions/" + name + ".json: " + b);
    return out;
}

// Returns false with `breach` set when the file is missing or has the wrong shape. `out` may
// already hold some words by then, so callers must use it only after true.
bool MeaningCheck::ReadMentions(const std::string& name, Mentions& out, std::string& breach) const {
    const std::string file = "mentions/" + name + ".json";
    const auto text = ReadFile(std::filesystem::path(content_) / file);
    if (!text) {
        breach = "has no mentions list " + file +
                 " (who and what its quest names: the `mentions` of its source under "
                 "content/levels-src/, "
                 "written by tools/content/build_levels.py)";
        return false;
    }
    try {
        const json parsed = json::parse(*text);
        // The conversion throws unless the value is an array of strings, so {"key": "Door"} ends
        // in the handler below while {"key": ["Door"]} is accepted.
        for (const auto& [word, paths] : parsed.items())
            out[word] = paths.get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        breach =
            file + ": must map each word to a list of object paths (" + std::string(e.what()) + ")";
        return false;
    }
    return true;
}

}  // namespace levelcheck
