/*
 * Evaluates a JSON object of conditions against the running game and reports the first one that
 * fails. CheckSelectors takes the entries one at a time: Observe picks a reader from the form of
 * the key, and ValuesMatch compares what was read with what was expected. A failed read travels
 * back as text in `error`, separately from the value, because null is itself a legitimate reading.
 * Nothing is cached, so a caller that polls gets fresh state on each call.
 */
#include "engine/automation/selectors.h"

#include <cmath>

#include "engine/automation/targets.h"
#include "engine/core/engine.h"
#include "engine/prefs/player_prefs.h"

namespace engine {
namespace {

using json = nlohmann::json;

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

json ShownOf(const std::string& target, std::string* error) {
    GameObject* object = ResolveTarget(target, error);
    if (!object) return json();
    return object->activeInHierarchy();
}

// The expected value's type picks the getter. An absent key gives null, so expecting null is how a
// script asserts that nothing is stored.
json PrefValue(const std::string& key, const json& expected) {
    if (!PlayerPrefs::HasKey(key)) return json();
    if (expected.is_string()) return PlayerPrefs::GetString(key, "");
    if (expected.is_number()) return PlayerPrefs::GetInt(key, 0);
    // Absent was expected but the key exists: show whichever form it has.
    std::string s = PlayerPrefs::GetString(key, "\x01");
    // Getting the sentinel back is taken to mean the key holds no string, so the integer form is
    // shown.
    if (s != "\x01") return s;
    return PlayerPrefs::GetInt(key, 0);
}

/// The current value a selector looks at; a string in `error` when it cannot be read.
json Observe(const std::string& key, const json& expected, std::string* error) {
    if (key == "scene") return SceneManager::GetActiveSceneName();
    if (key.rfind("pref:", 0) == 0) return PrefValue(key.substr(5), expected);
    if (key.rfind("text:", 0) == 0) {
        GameObject* object = ResolveTarget(key.substr(5), error);
        if (!object) return json();
        auto text = TextOf(*object);
        if (!text) {
            *error = "no text label at '" + key.substr(5) + "'";
            return json();
        }
        return *text;
    }
    // Tested after the prefixes, so "pref:a.active" stays a preference key. The 7 is the length of
    // ".active": "@Hud.panel.active" resolves "@Hud.panel".
    if (EndsWith(key, ".active")) return ShownOf(key.substr(0, key.size() - 7), error);
    auto value = ReadComponentField(key, error);
    return value ? *value : json();
}

}  // namespace

bool ValuesMatch(const json& expected, const json& found) {
    if (expected.is_number() && found.is_number()) {
        // The tolerance grows with the expected value but never drops below 1e-4: expecting 0.5
        // allows 0.0001 either way, expecting 2000 allows 0.2.
        double a = expected.get<double>(), b = found.get<double>();
        return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
    }
    if (expected.is_array() && found.is_array()) {
        if (expected.size() != found.size()) return false;
        for (size_t i = 0; i < expected.size(); ++i)
            if (!ValuesMatch(expected[i], found[i])) return false;
        return true;
    }
    return expected == found;
}

std::optional<SelectorMismatch> CheckSelectors(const json& selectors) {
    for (auto it = selectors.begin(); it != selectors.end(); ++it) {
        std::string error;
        json found = Observe(it.key(), it.value(), &error);
        // Must come before the comparison: a failed read also returns null, which would satisfy an
        // expected null.
        if (!error.empty()) return SelectorMismatch{it.key(), it.value().dump(), "error: " + error};
        if (!ValuesMatch(it.value(), found))
            return SelectorMismatch{it.key(), it.value().dump(), found.dump()};
    }
    return std::nullopt;
}

}  // namespace engine
