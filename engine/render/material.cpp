/*
 * Builds materials from JSON and stores their properties as typed values by name. Load looks in
 * the cache first, then reads and parses the file and hands it to FromJson, which passes each
 * property to ReadProperty. Only a material that got through every step is cached, so a failed
 * path is tried again on the next Load. Holders of a cached material share one object: a setter
 * called by one changes it for all, and Clone gives a separate one.
 */
#include "engine/render/material.h"

#include <unordered_map>

#include "engine/core/content_path.h"
#include "engine/render/graphics.h"
#include "engine/render/material_cache.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so loading doesn't depend on the order in
// which globals are initialised.
std::unordered_map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}

// The JSON value's form picks the stored type: 0.2 becomes a float, "#FF0000" a colour, other text
// a texture path, 4 numbers a vector and 16 a matrix. Returns "" or the reason, and sets nothing
// on failure.
std::string ReadProperty(Material& m, const std::string& key, const nlohmann::json& v) {
    if (v.is_number()) {
        m.SetFloat(key, v.get<float>());
        return "";
    }
    // This test must come before the texture branch, which would take the colour text for a path.
    if (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] == '#') {
        Color c;
        LoadContext ctx;
        std::string err = FieldCodec<Color>::Read(v, c, ctx);
        if (err.empty()) m.SetColor(key, c);
        return err;
    }
    if (v.is_string()) {
        std::string err;
        auto texture = Texture2D::Load(v.get<std::string>(), &err);
        if (!texture) return err;
        m.SetTexture(key, texture);
        return "";
    }
    if (v.is_array() && (v.size() == 4 || v.size() == 16)) {
        std::vector<float> f;
        for (const auto& e : v) {
            if (!e.is_number()) return "expected numbers";
            f.push_back(e.get<float>());
        }
        if (f.size() == 4)
            m.SetVector(key, {f[0], f[1], f[2], f[3]});
        else {
            Matrix4x4 mat;
            std::copy(f.begin(), f.end(), mat.m.begin());
            m.SetMatrix(key, mat);
        }
        return "";
    }
    return "expected a number, \"#RRGGBB\", a texture path, 4 numbers or 16 numbers";
}

}  // namespace

// The first bad value or unknown key ends the reading, and the partly filled material is dropped,
// so callers get a complete one or null.
std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<Material>();
    };
    if (!j.is_object()) return fail("a material is an object with \"shader\" and \"properties\"");
    auto m = std::make_shared<Material>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "shader") {
            LoadContext ctx;
            std::string err = FieldCodec<Shader>::Read(it.value(), m->shader, ctx);
            if (!err.empty()) return fail("shader: " + err);
        } else if (it.key() == "properties") {
            if (!it.value().is_object()) return fail("properties: expected an object");
            for (auto p = it.value().begin(); p != it.value().end(); ++p) {
                std::string err = ReadProperty(*m, p.key(), p.value());
                if (!err.empty()) return fail("properties." + p.key() + ": " + err);
            }
        } else if (it.key() != "name") {
            return fail("unknown key '" + it.key() + "'");
        }
    }
    if (j.contains("name") && j["name"].is_string()) m->name = j["name"].get<std::string>();
    return m;
}

std::shared_ptr<Material> Material::Load(std::string_view path, std::string* error) {
    std::string key(path);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::string why;
    auto text = ContentPath::ReadText(path, &why);
    if (!text) {
        if (error) *error = why;
        return nullptr;
    }
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = key + ": not valid JSON";
        return nullptr;
    }
    auto m = FromJson(j, &why);
    if (!m) {
        if (error) *error = key + ": " + why;
        return nullptr;
    }
    // The path replaces a name given in the JSON, so a loaded material's name is also its cache
    // key.
    m->name = key;
    Cache()[key] = m;
    return m;
}

// Materials already handed out live on with their holders, but a later Load of the same path reads
// the file again and gives a different object.
void Material::ClearCache() {
    Cache().clear();
}

// The derived pictures are left out, so the copy makes its own when its inputs begin to differ.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader);
    copy->name = name;
    copy->values_ = values_;
    return copy;
}

float Material::GetFloat(const std::string& property) const {
    auto it = values_.find(property);
    if (it == values_.end()) return 0;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0;
}

Vector4 Material::GetVector(const std::string& property) const {
    auto it = values_.find(property);
    if (it == values_.end()) return {};
    if (auto* v = std::get_if<Vector4>(&it->second)) return *v;
    // A single number fills all four components: 0.5 reads as (0.5, 0.5, 0.5, 0.5). GetColor
    // doesn't do this and gives white for a float.
    if (auto* f = std::get_if<float>(&it->second)) return {*f, *f, *f, *f};
    return {};
}

Color Material::GetColor(const std::string& property) const {
    auto it = values_.find(property);
    if (it == values_.end()) return Color::white();
    if (auto* v = std::get_if<Vector4>(&it->second)) return {v->x, v->y, v->z, v->w};
    return Color::white();
}

Matrix4x4 Material::GetMatrix(const std::string& property) const {
    auto it = values_.find(property);
    if (it == values_.end()) return {};
    if (auto* m = std::get_if<Matrix4x4>(&it->second)) return *m;
    return {};
}

// The pointer is borrowed: replacing the property may release the texture, so don't keep it past
// that.
Texture* Material::GetTexture(const std::string& property) const {
    auto it = values_.find(property);
    if (it == values_.end()) return nullptr;
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return t->get();
    return nullptr;
}

// A pass other than 0 leaves the current material as it was.
bool Material::SetPass(int pass) {
    if (pass != 0) return false;
    Graphics::SetCurrentMaterial(this);
    return true;
}

// Made on first use, even through a const material, which is why derived_ is mutable.
Material::DerivedCache& Material::derived() const {
    if (!derived_) derived_ = std::make_shared<DerivedCache>();
    return *derived_;
}

}  // namespace engine
