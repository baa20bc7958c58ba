#pragma once
/// How drawing resources appear in content JSON, `--set` and the state dump:
///  - sprites and textures by content path ("art/level1/tree.svg"), null for none;
///  - materials by path ("materials/shine.json") or inline ({"shader": ..., "properties": ...});
///  - animator controllers by path ("anim/point.json") or inline;
///  - meshes inline ({"vertices": [[x, y, z], ...], "uv": [...], "colors": [...], "triangles":
///  [...]});
///  - render textures as {"width": W, "height": H};
///  - value ranges as a number or [min, max].
/// Include this header before registering fields of these types.

#include <memory>

#include "engine/core/field_codec.h"
#include "engine/render/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static std::string Read(const json& j, std::shared_ptr<Sprite>& v, LoadContext& c);
    static json Write(const std::shared_ptr<Sprite>& v);
};

template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
    static std::string Read(const json& j, std::shared_ptr<Texture2D>& v, LoadContext& c);
    static json Write(const std::shared_ptr<Texture2D>& v);
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static std::string Read(const json& j, std::shared_ptr<Material>& v, LoadContext& c);
    static json Write(const std::shared_ptr<Material>& v);
};

template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static std::string Read(const json& j, std::shared_ptr<const AnimatorController>& v,
                            LoadContext& c);
    static json Write(const std::shared_ptr<const AnimatorController>& v);
};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static std::string Read(const json& j, std::shared_ptr<Mesh>& v, LoadContext& c);
    static json Write(const std::shared_ptr<Mesh>& v);
};

template <>
struct FieldCodec<std::shared_ptr<RenderTexture>> {
    static std::string Read(const json& j, std::shared_ptr<RenderTexture>& v, LoadContext& c);
    static json Write(const std::shared_ptr<RenderTexture>& v);
};

template <>
struct FieldCodec<FloatRange> {
    static std::string Read(const json& j, FloatRange& v, LoadContext& c);
    static json Write(const FloatRange& v) { return json::array({v.min, v.max}); }
};

}  // namespace engine
