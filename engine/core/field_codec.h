#pragma once
/// Conversion of component fields between content JSON and C++ values. One codec per value
/// type; the loader, command-line overrides, button arguments and the state dump all go
/// through these. A read returns "" on success, else what is wrong with the value.

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_path.h"

namespace engine {

using json = nlohmann::json;

/// State of one content load: where we are (for messages) and the references to resolve once
/// the whole tree exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    /// Resolves a path from the file's root ("Walls/Left"); null when there is no such object.
    std::function<GameObject*(std::string_view)> findObject;
    /// Deferred work: each returns "" or an error.
    std::vector<std::function<std::string()>> pending;
    /// When set, object references are resolved at once (values given after the load).
    bool resolveNow = false;
};

/// Names of an enum's members, indexed by value. Specialise for every enum that data uses:
///   template <> struct EnumTraits<GameMode> {
///       static constexpr std::array<std::string_view, 5> names{"Draw", ...};
///   };
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::names;
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    auto i = static_cast<size_t>(value);
    return i < EnumTraits<E>::names.size() ? EnumTraits<E>::names[i] : std::string_view{};
}
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < EnumTraits<E>::names.size(); ++i)
        if (EnumTraits<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

/// Plain records in data: give the type a member table
///   static constexpr bool kDescribed = true;
///   template <class V> static void Describe(V& v) { v("name", &T::member); ... }
template <class T>
concept DescribedStruct = requires {
    T::kDescribed;
};

template <class T>
struct FieldCodec;

template <class T>
concept Codable = requires(const json& j, T& v, LoadContext& c) {
    { FieldCodec<T>::Read(j, v, c) } -> std::convertible_to<std::string>;
    { FieldCodec<T>::Write(v) } -> std::convertible_to<json>;
};

template <>
struct FieldCodec<bool> {
    static std::string Read(const json& j, bool& v, LoadContext&) {
        if (!j.is_boolean()) return "expected true or false";
        v = j.get<bool>();
        return "";
    }
    static json Write(const bool& v) { return v; }
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static std::string Read(const json& j, T& v, LoadContext&) {
        if (!j.is_number()) return "expected a number";
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return "expected a whole number";
            v = j.get<T>();
        } else {
            v = j.get<T>();
        }
        return "";
    }
    static json Write(const T& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string Read(const json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) return "expected a string";
        v = j.get<std::string>();
        return "";
    }
    static json Write(const std::string& v) { return v; }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static std::string Read(const json& j, E& v, LoadContext&) {
        if (j.is_number_integer()) {
            auto i = j.get<long long>();
            if (i < 0 || i >= static_cast<long long>(EnumTraits<E>::names.size()))
                return "enum value out of range";
            v = static_cast<E>(i);
            return "";
        }
        if (!j.is_string()) return "expected an enum member name";
        auto e = EnumFromName<E>(j.get<std::string>());
        if (!e) return "unknown enum member '" + j.get<std::string>() + "'";
        v = *e;
        return "";
    }
    static json Write(const E& v) {
        auto n = EnumName(v);
        return n.empty() ? json(static_cast<int>(v)) : json(std::string(n));
    }
};

/// Reads n numbers from a list, or from an object by `keys`. An object member that is none of
/// the keys (a misspelt "X") is ignored with a warning naming the file, object and member.
std::string ReadFloats(const json& j, float* out, size_t n, const char* const* keys,
                       const LoadContext* ctx = nullptr);

template <>
struct FieldCodec<Vector2> {
    static std::string Read(const json& j, Vector2& v, LoadContext& ctx) {
        static const char* const keys[] = {"x", "y"};
        return ReadFloats(j, &v.x, 2, keys, &ctx);
    }
    static json Write(const Vector2& v) { return json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
    static std::string Read(const json& j, Vector3& v, LoadContext& ctx) {
        static const char* const keys[] = {"x", "y", "z"};
        v.z = 0;
        if (j.is_array() && j.size() == 2) return ReadFloats(j, &v.x, 2, keys, &ctx);
        return ReadFloats(j, &v.x, 3, keys, &ctx);
    }
    static json Write(const Vector3& v) { return json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    /// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels in [0, 1].
    static std::string Read(const json& j, Color& v, LoadContext&);
    static json Write(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<Rect> {
    static std::string Read(const json& j, Rect& v, LoadContext& ctx) {
        static const char* const keys[] = {"x", "y", "width", "height"};
        return ReadFloats(j, &v.x, 4, keys, &ctx);
    }
    static json Write(const Rect& v) { return json::array({v.x, v.y, v.width, v.height}); }
};

template <Codable T>
struct FieldCodec<std::vector<T>> {
    static std::string Read(const json& j, std::vector<T>& v, LoadContext& c) {
        if (!j.is_array()) return "expected a list";
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string err = FieldCodec<T>::Read(j[i], v[i], c);
            if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
        }
        return "";
    }
    static json Write(const std::vector<T>& v) {
        json out = json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e));
        return out;
    }
};

/// Splits "Path/To:Type" into the object path and the component type name.
std::pair<std::string, std::string> SplitReference(std::string_view text);
/// Finds the component named by `typeName` on `object` (any component when empty).
Component* FindComponentOn(GameObject& object, std::string_view typeName);

template <class T>
struct FieldCodec<Ref<T>> {
    static std::string Read(const json& j, Ref<T>& v, LoadContext& c) {
        if (j.is_null()) {
            v.reset();
            return "";
        }
        if (!j.is_string()) return "expected an object path or null";
        std::string text = j.get<std::string>();
        Ref<T>* slot = &v;
        auto find = c.findObject;
        auto resolve = [slot, text, find]() -> std::string {
            auto [path, typeName] = SplitReference(text);
            if (std::string bad; !ObjectPath::IsWellFormed(path, &bad)) return bad;
            GameObject* object = find ? find(path) : nullptr;
            if (!object) return "no object at path '" + path + "'";
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Ref<GameObject>(object);
                return "";
            } else {
                T* target = nullptr;
                if (!typeName.empty()) {
                    target = dynamic_cast<T*>(FindComponentOn(*object, typeName));
                } else {
                    target = object->GetComponent<T>();
                }
                if (!target) return "object '" + path + "' has no suitable component";
                *slot = Ref<T>(target);
                return "";
            }
        };
        if (c.resolveNow) return resolve();
        c.pending.push_back(resolve);
        return "";
    }
    static json Write(const Ref<T>& v) {
        T* t = v.get();
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return t->Path();
        else
            return t->gameObject().Path();
    }
};

template <DescribedStruct T>
struct FieldCodec<T> {
    static std::string Read(const json& j, T& v, LoadContext& c) {
        if (!j.is_object()) return "expected an object";
        std::string err;
        auto visit = [&](const char* name, auto member) {
            if (!err.empty() || !j.contains(name)) return;
            using M = std::remove_reference_t<decltype(v.*member)>;
            std::string e = FieldCodec<M>::Read(j.at(name), v.*member, c);
            if (!e.empty()) err = std::string(name) + ": " + e;
        };
        T::Describe(visit);
        for (auto it = j.begin(); it != j.end() && err.empty(); ++it) {
            bool known = false;
            auto check = [&](const char* name, auto) { known = known || it.key() == name; };
            T::Describe(check);
            if (!known) err = "unknown member '" + it.key() + "'";
        }
        return err;
    }
    static json Write(const T& v) {
        json out = json::object();
        auto visit = [&](const char* name, auto member) {
            using M = std::remove_cvref_t<decltype(v.*member)>;
            out[name] = FieldCodec<M>::Write(v.*member);
        };
        T::Describe(visit);
        return out;
    }
};

}  // namespace engine
