#pragma once
/// Materials: a shader (one of a few fixed drawing routines) and named properties. Renderers
/// and interface images draw through their material when they have one.
///
/// Shaders and the properties they read:
///  - Sprite: "_MainTex" (when the renderer brings no picture), "_Color" (multiplies).
///  - SpriteExternalAlpha: as Sprite, with the alpha multiplied by "_AlphaTex" sampled at the
///    same texture coordinates.
///  - UVSpaceBrush: maps positions through "_WorldToLocal" (matrix) and scales them by
///    "_Scale".xy into the target's [-1, 1] square; draws coverage (white, or "_MainTex").
///  - Shine: as Sprite, plus a bright band of relative width "_Width" that sweeps diagonally
///    across the picture as "_TimeController" goes from 0 to 1.
///
/// Content: {"shader": "Shine", "properties": {"_MainTex": "art/ui/star.svg", "_Width": 0.2,
/// "_Color": "#FFFFFF", "_Scale": [1, 1, 0, 0], "_WorldToLocal": [16 numbers, row-major]}}.

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/field_codec.h"
#include "engine/render/render_math.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shader { Sprite, SpriteExternalAlpha, UVSpaceBrush, Shine };

template <>
struct EnumTraits<Shader> {
    static constexpr std::array<std::string_view, 4> names{"Sprite", "SpriteExternalAlpha",
                                                           "UVSpaceBrush", "Shine"};
};

class Material {
  public:
    explicit Material(Shader shader = Shader::Sprite) : shader(shader) {}

    /// The shared material of a content file ("materials/emoji_tym.json"), cached by path.
    static std::shared_ptr<Material> Load(std::string_view path, std::string* error = nullptr);
    /// A new material from its JSON form (see above); null with the reason on a bad value.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j,
                                              std::string* error = nullptr);
    static void ClearCache();
    /// An independent copy (properties are copied; textures stay shared).
    std::shared_ptr<Material> Clone() const;

    Shader shader;
    /// The content path it came from, or a name given by code.
    std::string name;

    void SetFloat(const std::string& property, float value) { values_[property] = value; }
    void SetVector(const std::string& property, Vector4 value) { values_[property] = value; }
    void SetColor(const std::string& property, Color c) {
        values_[property] = Vector4(c.r, c.g, c.b, c.a);
    }
    void SetMatrix(const std::string& property, const Matrix4x4& value) {
        values_[property] = value;
    }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        values_[property] = std::move(texture);
    }
    /// Absent or differently typed properties read as 0, zero vectors, white, identity, null.
    float GetFloat(const std::string& property) const;
    Vector4 GetVector(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    Matrix4x4 GetMatrix(const std::string& property) const;
    Texture* GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return values_.count(property) > 0; }

    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white(); }

    /// Makes this material the one that Graphics::DrawMeshNow draws with. Only pass 0 exists.
    bool SetPass(int pass);

    /// Pictures a shader derives from its inputs (silhouettes, composites), kept between frames.
    struct DerivedCache;
    DerivedCache& derived() const;

  private:
    using Value = std::variant<float, Vector4, Matrix4x4, std::shared_ptr<Texture>>;
    std::map<std::string, Value> values_;
    mutable std::shared_ptr<DerivedCache> derived_;
};

}  // namespace engine
