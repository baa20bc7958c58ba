/*
 * Builds animator controllers from JSON, checks the names they use against each other, and caches
 * those loaded by path. Load reads the file and calls FromJson, which collects states and
 * transitions through ReadList and then runs Check over the whole. The readers return an error
 * string, empty on success, and each level prefixes its own position. The cache has no lock, so
 * calls to Load and ClearCache must not overlap across threads.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/content_path.h"

namespace engine {
namespace {

// Being a local static, the map is built on first use. It shares ownership, so a loaded controller
// stays alive until ClearCache even when no animator uses it.
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

std::optional<nlohmann::json> ReadJson(std::string_view path, std::string* error) {
    auto text = ContentPath::ReadText(path, error);
    if (!text) return std::nullopt;
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = std::string(path) + ": not valid JSON";
        return std::nullopt;
    }
    return j;
}

// A string is the path of a clip file; anything else is taken as the clip itself. Clips have no
// cache here, so two states naming the same path each parse the file and get separate clips.
std::shared_ptr<const AnimationClip> ReadClip(const nlohmann::json& j, std::string* error) {
    if (!j.is_string()) return AnimationClip::FromJson(j, error);
    std::string path = j.get<std::string>();
    auto file = ReadJson(path, error);
    if (!file) return nullptr;
    std::string why;
    auto clip = AnimationClip::FromJson(*file, &why);
    // The file's path is added just for clips from files; an inline clip is located by the
    // prefixes of the callers.
    if (!clip && error) *error = path + ": " + why;
    return clip;
}

std::string ReadState(const nlohmann::json& j, AnimatorState& state) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        return "a state needs a \"name\"";
    state.name = j["name"].get<std::string>();
    if (j.contains("speed")) {
        if (!j["speed"].is_number()) return "speed: expected a number";
        state.speed = j["speed"].get<float>();
    }
    // The clip is optional, but one that is given and cannot be read fails the state.
    if (j.contains("clip")) {
        std::string err;
        state.clip = ReadClip(j["clip"], &err);
        if (!state.clip) return "clip: " + err;
    }
    return "";
}

// Checks the shape alone. Whether the states and parameters exist is left to Check, which runs
// once everything has been read.
std::string ReadTransition(const nlohmann::json& j, AnimatorTransition& t) {
    if (!j.is_object() || !j.contains("from") || !j.contains("to") || !j["from"].is_string() ||
        !j["to"].is_string())
        return "a transition needs \"from\" and \"to\"";
    t.from = j["from"].get<std::string>();
    t.to = j["to"].get<std::string>();
    if (j.contains("conditions")) {
        if (!j["conditions"].is_object())
            return "conditions: expected an object of parameter: bool";
        for (auto it = j["conditions"].begin(); it != j["conditions"].end(); ++it) {
            if (!it.value().is_boolean())
                return "conditions." + it.key() + ": expected true or false";
            t.conditions[it.key()] = it.value().get<bool>();
        }
    }
    // Left unset when absent, in which case the transition does not wait for the clip's progress.
    if (j.contains("exitTime")) {
        if (!j["exitTime"].is_number()) return "exitTime: expected a number";
        t.exitTime = j["exitTime"].get<float>();
    }
    return "";
}

// Reads the array under `key` into `out`, passing each element to `read`. A missing key counts as
// an empty list. On an error `out` keeps the items read so far, so the caller has to discard it.
std::string ReadList(const nlohmann::json& j, const char* key, auto& out, auto read) {
    if (!j.contains(key)) return "";
    if (!j[key].is_array()) return std::string(key) + ": expected a list";
    for (size_t i = 0; i < j[key].size(); ++i) {
        // A fresh item per element, so an optional member left out gets its default and not the
        // previous element's value.
        typename std::remove_reference_t<decltype(out)>::value_type item;
        std::string err = read(j[key][i], item);
        if (!err.empty()) return std::string(key) + "[" + std::to_string(i) + "]: " + err;
        out.push_back(std::move(item));
    }
    return "";
}

// Needs states, parameters, transitions and the default state all in place. After it passes, each
// transition's target can be found, and so can each source except "Any", which is a wildcard and
// accepted as a source without lookup.
std::string Check(const AnimatorController& c) {
    auto known = [&](const std::string& s) { return c.FindState(s) != nullptr; };
    // Empty is accepted, since a controller may have no states.
    if (!c.defaultState.empty() && !known(c.defaultState))
        return "defaultState: no state '" + c.defaultState + "'";
    for (const auto& t : c.transitions) {
        if (t.from != "Any" && !known(t.from))
            return "transition from unknown state '" + t.from + "'";
        if (!known(t.to)) return "transition to unknown state '" + t.to + "'";
        for (const auto& [param, value] : t.conditions)
            if (!c.parameters.count(param))
                return "transition uses unknown parameter '" + param + "'";
    }
    return "";
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                 std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<AnimatorController>();
    };
    if (!j.is_object()) return fail("an animator controller is an object with \"states\"");
    static const char* const allowed[] = {"name", "defaultState", "parameters", "states",
                                          "transitions"};
    // Refuses unknown names so that a misspelt "transitions" is reported instead of yielding a
    // controller that never changes state.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(std::begin(allowed), std::end(allowed), it.key()) == std::end(allowed))
            return fail("unknown key '" + it.key() + "'");
    auto c = std::make_shared<AnimatorController>();
    if (j.contains("name") && j["name"].is_string()) c->name = j["name"].get<std::string>();
    if (j.contains("parameters")) {
        if (!j["parameters"].is_object())
            return fail("parameters: expected an object of name: bool");
        for (auto it = j["parameters"].begin(); it != j["parameters"].end(); ++it) {
            if (!it.value().is_boolean())
                return fail("parameters." + it.key() + ": expected true or false");
            c->parameters[it.key()] = it.value().get<bool>();
        }
    }
    std::string err = ReadList(j, "states", c->states, ReadState);
    if (err.empty()) err = ReadList(j, "transitions", c->transitions, ReadTransition);
    if (!err.empty()) return fail(err);
    // Without a default state the first one listed is used: states "Idle" and "Run" start in
    // "Idle".
    if (j.contains("defaultState") && j["defaultState"].is_string())
        c->defaultState = j["defaultState"].get<std::string>();
    else if (!c->states.empty())
        c->defaultState = c->states.front().name;
    err = Check(*c);
    if (!err.empty()) return fail(err);
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path,
                                                                   std::string* error) {
    std::string key(path);
    // The key is the path text as given, so two spellings of one path get separate entries. A hit
    // leaves `*error` as it was.
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto j = ReadJson(path, error);
    if (!j) return nullptr;
    std::string why;
    auto c = FromJson(*j, &why);
    if (!c) {
        // Completes the location, for example "anim/point.json: states[0]: clip: tracks[0]:
        // property: missing".
        if (error) *error = key + ": " + why;
        return nullptr;
    }
    if (c->name.empty()) c->name = key;
    // Reached on success alone; a failed load is not remembered, and the next call reads the file
    // again.
    Cache()[key] = c;
    return c;
}

// Controllers still held elsewhere live on through their own shared pointers, while the next Load
// of a path builds a new one.
void AnimatorController::ClearCache() {
    Cache().clear();
}

// The result points into `states`, so it is valid only while the controller lives and that vector
// is unchanged. With a repeated name the first state wins.
const AnimatorState* AnimatorController::FindState(std::string_view state) const {
    for (const auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

}  // namespace engine
