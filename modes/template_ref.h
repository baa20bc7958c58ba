#pragma once
/// A field that names an object template by resource path ("Prefabs/Point"), as the point
/// template of the game scene and the drawer's line template do. In content it is the path
/// string (or null); the template is loaded when the field is read, so a wrong path fails the
/// load of the scene with the field's name instead of failing later in play.

#include <memory>
#include <string>

#include "engine/core/content_loader.h"
#include "engine/core/field_codec.h"

struct TemplateRef {
    std::string path;
    std::shared_ptr<const engine::Prefab> prefab;

    explicit operator bool() const { return prefab != nullptr; }
    /// A live copy under `parent` (a root of the active scene when null); null when unset or
    /// when the template does not build.
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const {
        return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
    }
};

template <>
struct engine::FieldCodec<TemplateRef> {
    static std::string Read(const json& j, TemplateRef& v, LoadContext&) {
        if (j.is_null()) {
            v = {};
            return "";
        }
        if (!j.is_string()) return "expected a template's resource path or null";
        auto prefab = engine::Resources::Load(j.get<std::string>());
        if (!prefab) return "no template at '" + j.get<std::string>() + "'";
        v = {j.get<std::string>(), std::move(prefab)};
        return "";
    }
    static json Write(const TemplateRef& v) {
        return v.path.empty() ? json(nullptr) : json(v.path);
    }
};
