/*
 * Converts JSON values to the resources and ranges that drawing components hold, and back. Each
 * Read here returns "" on success or a message, and assigns `v` only once the new value is
 * complete, so failing input leaves the old one in place. For the pointer types, null clears the
 * field. Write gives a short description, such as a name or a size, rather than the full contents,
 * so its output cannot in general be read back into the same resource.
 */
#include "engine/render/render_codecs.h"

namespace engine {

std::string FieldCodec<std::shared_ptr<Sprite>>::Read(const json& j, std::shared_ptr<Sprite>& v,
                                                      LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return "";
    }
    // Checked first because get<std::string>() throws on any other type, while errors here travel
    // in the return value.
    if (!j.is_string()) return "expected a sprite path or null";
    std::string error;
    auto sprite = Sprite::Load(j.get<std::string>(), &error);
    if (!sprite) return error;
    v = sprite;
    return "";
}

json FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v) {
    if (!v) return nullptr;
    // A sprite with no path is written as its texture's name, which relies on such a sprite having
    // a texture.
    if (!v->path().empty()) return v->path();
    return v->texture()->name;
}

std::string FieldCodec<std::shared_ptr<Texture2D>>::Read(const json& j,
                                                         std::shared_ptr<Texture2D>& v,
                                                         LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return "";
    }
    if (!j.is_string()) return "expected a texture path or null";
    std::string error;
    auto texture = Texture2D::Load(j.get<std::string>(), &error);
    if (!texture) return error;
    v = texture;
    return "";
}

json FieldCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& v) {
    // Both arms are json, so a missing texture becomes JSON null instead of being converted to the
    // name's string type.
    return v ? json(v->name) : json(nullptr);
}

std::string FieldCodec<std::shared_ptr<Material>>::Read(const json& j, std::shared_ptr<Material>& v,
                                                        LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return "";
    }
    std::string error;
    // Anything but a string, even a number or an array, goes to FromJson, which has to reject
    // wrong shapes itself.
    auto m = j.is_string() ? Material::Load(j.get<std::string>(), &error)
                           : Material::FromJson(j, &error);
    if (!m) return error;
    v = m;
    return "";
}

json FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v) {
    if (!v) return nullptr;
    // An unnamed material is written as its shader's name alone, without properties; Read would
    // take that string for a path.
    return v->name.empty() ? json(std::string(EnumName(v->shader))) : json(v->name);
}

std::string FieldCodec<std::shared_ptr<const AnimatorController>>::Read(
    const json& j, std::shared_ptr<const AnimatorController>& v, LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return "";
    }
    std::string error;
    std::shared_ptr<const AnimatorController> c;
    if (j.is_string())
        c = AnimatorController::Load(j.get<std::string>(), &error);
    else
        c = AnimatorController::FromJson(j, &error);
    if (!c) return error;
    v = c;
    return "";
}

json FieldCodec<std::shared_ptr<const AnimatorController>>::Write(
    const std::shared_ptr<const AnimatorController>& v) {
    if (!v) return nullptr;
    // "inline" is a marker for a controller without a name, not a path that Read could load.
    return v->name.empty() ? json("inline") : json(v->name);
}

std::string FieldCodec<std::shared_ptr<Mesh>>::Read(const json& j, std::shared_ptr<Mesh>& v,
                                                    LoadContext& c) {
    if (j.is_null()) {
        v.reset();
        return "";
    }
    if (!j.is_object()) return "expected a mesh object";
    // Filled apart from `v`, so an error halfway cannot leave a half-read mesh in the component.
    // Unknown keys are errors: {"normals": []} returns "normals: unknown member".
    auto mesh = std::make_shared<Mesh>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string err;
        if (it.key() == "vertices")
            err = FieldCodec<std::vector<Vector3>>::Read(it.value(), mesh->vertices, c);
        else if (it.key() == "uv")
            err = FieldCodec<std::vector<Vector2>>::Read(it.value(), mesh->uv, c);
        else if (it.key() == "colors")
            err = FieldCodec<std::vector<Color>>::Read(it.value(), mesh->colors, c);
        else if (it.key() == "triangles")
            err = FieldCodec<std::vector<int>>::Read(it.value(), mesh->triangles, c);
        else
            err = "unknown member";
        if (!err.empty()) return it.key() + ": " + err;
    }
    // Waits until the loop ends, so the mesh is judged as a whole whatever the order of its keys.
    std::string err = mesh->Validate();
    if (!err.empty()) return err;
    v = mesh;
    return "";
}

json FieldCodec<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& v) {
    if (!v) return nullptr;
    // `uv` and `colors` are left out of the output, though Read accepts them.
    return json{{"vertices", FieldCodec<std::vector<Vector3>>::Write(v->vertices)},
                {"triangles", FieldCodec<std::vector<int>>::Write(v->triangles)}};
}

std::string FieldCodec<std::shared_ptr<RenderTexture>>::Read(const json& j,
                                                             std::shared_ptr<RenderTexture>& v,
                                                             LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return "";
    }
    // The order matters: `[]` on a const object needs the key to exist, so `contains` comes first.
    // A size such as 256.0 is refused, as it is not an integer.
    if (!j.is_object() || !j.contains("width") || !j.contains("height") ||
        !j["width"].is_number_integer() || !j["height"].is_number_integer())
        return "expected {\"width\": W, \"height\": H}";
    int w = j["width"].get<int>(), h = j["height"].get<int>();
    if (w < 1 || h < 1 || w > 4096 || h > 4096) return "render texture size must be 1 to 4096";
    // Each read makes a new texture, even when the size is unchanged; other holders of the old
    // pointer keep the old texture.
    v = std::make_shared<RenderTexture>(w, h);
    return "";
}

json FieldCodec<std::shared_ptr<RenderTexture>>::Write(const std::shared_ptr<RenderTexture>& v) {
    return v ? json{{"width", v->width()}, {"height", v->height()}} : json(nullptr);
}

std::string FieldCodec<FloatRange>::Read(const json& j, FloatRange& v, LoadContext&) {
    if (j.is_number()) {
        // A single number makes both ends equal: 5 becomes {5, 5}, a range with one value.
        v.min = v.max = j.get<float>();
        return "";
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        v = {j[0].get<float>(), j[1].get<float>()};
        return "";
    }
    return "expected a number or [min, max]";
}

}  // namespace engine
