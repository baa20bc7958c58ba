/*
 * Parses animation clips from JSON and writes their values at a given time onto a tree of game
 * objects. Reading runs from FromJson through ReadTrack to ReadKey; the two helpers return an
 * error string, empty on success, and each caller adds the place where it occurred. Sampling runs
 * from Sample through Apply to Blend and KeyAt, which count on what reading set up: each track has
 * at least one key, and its keys are sorted by time.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"

namespace engine {
namespace {

// `property` decides how the value is parsed and whether it lands in `value` or `text`, so it must
// be known before any key is read.
std::string ReadKey(const nlohmann::json& j, AnimatedProperty property, AnimationKey& key) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number()) return "a key is [time, value]";
    key.time = j[0].get<float>();
    const auto& v = j[1];
    LoadContext ctx;
    switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
        case AnimatedProperty::LocalEulerAngles: {
            Vector3 p;
            std::string err = FieldCodec<Vector3>::Read(v, p, ctx);
            // A scale given with two numbers gets a z of 1, so [1.3, 1.3] becomes (1.3, 1.3, 1)
            // and does not flatten the object along z.
            if (property == AnimatedProperty::LocalScale && v.is_array() && v.size() == 2) p.z = 1;
            key.value = {p.x, p.y, p.z, 0};
            return err;
        }
        case AnimatedProperty::Color: {
            Color c;
            std::string err = FieldCodec<Color>::Read(v, c, ctx);
            key.value = {c.r, c.g, c.b, c.a};
            return err;
        }
        case AnimatedProperty::Active:
            if (!v.is_boolean()) return "expected true or false";
            key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
            return "";
        case AnimatedProperty::Sprite:
            if (!v.is_string()) return "expected a sprite path";
            key.text = v.get<std::string>();
            return "";
    }
    return "";
}

std::string ReadTrack(const nlohmann::json& j, AnimationTrack& track) {
    if (!j.is_object()) return "a track is an object";
    // A misspelt member ("keyz", "propery") would otherwise leave a track that silently does
    // nothing; the clip's own keys are held to the same rule.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "path" && it.key() != "property" && it.key() != "keys")
            return "unknown key '" + it.key() + "'";
    if (j.contains("path")) {
        if (!j["path"].is_string()) return "path: expected a string";
        track.path = j["path"].get<std::string>();
    }
    LoadContext ctx;
    if (!j.contains("property")) return "property: missing";
    // Read ahead of the keys wherever it stands in the JSON, because ReadKey parses each value
    // according to it.
    std::string err = FieldCodec<AnimatedProperty>::Read(j["property"], track.property, ctx);
    if (!err.empty()) return "property: " + err;
    // An empty list is refused too: Blend and Apply index the key that KeyAt returns without
    // checking that there is one.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        return "keys: expected a list";
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        AnimationKey key;
        err = ReadKey(j["keys"][i], track.property, key);
        if (!err.empty()) return "keys[" + std::to_string(i) + "]: " + err;
        track.keys.push_back(key);
    }
    // KeyAt needs ascending times. Stability keeps keys of equal time in file order, which allows
    // a sudden jump: with keys A at 0, B at 0.5 and C at 0.5, values blend from A towards B, then
    // become C at 0.5.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return "";
}

// The key in force at `time` (the last at or before it), and the next one to blend towards.
size_t KeyAt(const AnimationTrack& track, float time) {
    // Starting at 0 means a time before the first key also gets the first key.
    size_t i = 0;
    while (i + 1 < track.keys.size() && track.keys[i + 1].time <= time) ++i;
    return i;
}

// Holds the first key's value before it and the last key's value after it, and is linear between.
// With 1 at time 0 and 1.3 at 0.5, time 0.25 gives t = 0.5 and a value of 1.15.
std::array<float, 4> Blend(const AnimationTrack& track, float time) {
    size_t i = KeyAt(track, time);
    const AnimationKey& a = track.keys[i];
    if (i + 1 >= track.keys.size() || time <= a.time) return a.value;
    const AnimationKey& b = track.keys[i + 1];
    float t = (time - a.time) / std::max(b.time - a.time, 1e-6f);
    std::array<float, 4> out;
    for (size_t k = 0; k < 4; ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
    return out;
}

// Writes a value through the first component that registers a field of that name.
void WriteField(GameObject& target, const char* field, const nlohmann::json& value) {
    for (const auto& c : target.components()) {
        const TypeInfo* type = c->typeInfo();
        const FieldInfo* f = type ? type->FindField(field) : nullptr;
        if (!f) continue;
        LoadContext ctx;
        ctx.resolveNow = true;
        f->read(*c, value, ctx);
        // Stops at the first match, so a later component with a field of the same name is
        // untouched. Without a match nothing is written.
        return;
    }
}

void Apply(const AnimationTrack& track, GameObject& target, float time) {
    Transform& t = target.transform();
    auto v = Blend(track, time);
    switch (track.property) {
        case AnimatedProperty::LocalPosition:
            t.localPosition = {v[0], v[1], v[2]};
            break;
        case AnimatedProperty::LocalScale:
            t.localScale = {v[0], v[1], v[2]};
            break;
        case AnimatedProperty::LocalEulerAngles:
            t.localEulerAngles = {v[0], v[1], v[2]};
            break;
        case AnimatedProperty::Color:
            // Passed as JSON because the component's type is not known here, just its registered
            // field.
            WriteField(target, "color", nlohmann::json::array({v[0], v[1], v[2], v[3]}));
            break;
        case AnimatedProperty::Active:
            // Uses the key itself, not the blended value. With true at 0 and false at 0.8,
            // blending would fall to 0.5 at time 0.4 and hide the object halfway; this way it
            // stays active until 0.8.
            target.SetActive(track.keys[KeyAt(track, time)].value[0] > 0.5f);
            break;
        case AnimatedProperty::Sprite:
            WriteField(target, "sprite", track.keys[KeyAt(track, time)].text);
            break;
    }
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j,
                                                       std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<AnimationClip>();
    };
    if (!j.is_object()) return fail("a clip is an object with \"tracks\"");
    auto clip = std::make_shared<AnimationClip>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        // Each branch tests the type together with the name, so a known key of the wrong type,
        // such as a "length" given as a string, ends in the same error as an unknown one.
        if (it.key() == "name" && v.is_string())
            clip->name = v.get<std::string>();
        else if (it.key() == "length" && v.is_number())
            clip->length = std::max(0.0f, v.get<float>());
        else if (it.key() == "loop" && v.is_boolean())
            clip->loop = v.get<bool>();
        else if (it.key() == "tracks" && v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) {
                AnimationTrack track;
                std::string err = ReadTrack(v[i], track);
                // Prefixes add up to a full location, as in "tracks[0]: keys[1]: expected true or
                // false". The partly filled clip is dropped.
                if (!err.empty()) return fail("tracks[" + std::to_string(i) + "]: " + err);
                clip->tracks.push_back(std::move(track));
            }
        } else {
            return fail("unknown or malformed key '" + it.key() + "'");
        }
    }
    return clip;
}

float AnimationClip::ClipTime(float elapsed) const {
    // A clip without length stays at its start; this also keeps zero out of the fmod below.
    if (length <= 0) return 0;
    if (!loop) return std::min(elapsed, length);
    // With length 1, 2.25 seconds wrap to 0.25, and exactly 1 wraps to 0.
    return std::fmod(elapsed, length);
}

// Targets are looked up on every call, and a track whose target is not found is skipped. Tracks
// apply in list order, so the later of two on the same property wins.
void AnimationClip::Sample(GameObject& root, float time) const {
    for (const AnimationTrack& track : tracks)
        if (GameObject* target = root.Find(track.path)) Apply(track, *target, time);
}

}  // namespace engine
