#pragma once
/// Animation clips: keyframed tracks on an object or one of its descendants. Vectors and colours
/// are interpolated linearly between keys; the active flag and sprites switch at their keys.
///
///   {"name": "PointAnimation", "length": 1, "loop": true,
///    "tracks": [{"path": "", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [1.3, 1.3,
///    1]]]},
///               {"path": "Glow", "property": "color", "keys": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]},
///               {"property": "active", "keys": [[0, true], [0.8, false]]},
///               {"property": "sprite", "keys": [[0, "art/a.svg"], [0.5, "art/b.svg"]]}]}
///
/// "color" and "sprite" go to the first component of the target that registers a field of
/// that name (a SpriteRenderer, an interface Image or Text).

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalScale, LocalEulerAngles, Color, Active, Sprite };

template <>
struct EnumTraits<AnimatedProperty> {
    static constexpr std::array<std::string_view, 6> names{
        "localPosition", "localScale", "localEulerAngles", "color", "active", "sprite"};
};

struct AnimationKey {
    float time = 0;
    std::array<float, 4> value{};  // vectors: x, y, z; colours: r, g, b, a; active: 0 or 1
    std::string text;              // sprites: the content path
};

struct AnimationTrack {
    std::string path;  // from the animator's object; "" is the object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;  // by increasing time
};

class AnimationClip {
  public:
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    /// A clip from its JSON form; null with the reason on a bad value.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, std::string* error);
    /// Writes the clip's values at `time` (seconds from its start) onto `root` and below.
    void Sample(GameObject& root, float time) const;
    /// Clip time for a state that has run `elapsed` seconds: wrapped when looping, else held.
    float ClipTime(float elapsed) const;
};

}  // namespace engine
