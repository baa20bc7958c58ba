#pragma once
/// The one table of component types: how to make each by name, its fields by name and its
/// operations by name. Content loading, command-line overrides, button bindings, delayed
/// calls and the state dump all read it. Each module fills it from one function:
///
///   void registerModes(TypeRegistry& r) {
///       r.add<DrawLine>("DrawLine")
///           .field("lineWidth", &DrawLine::lineWidth)
///           .op("ShowHint", &DrawLine::ShowHint);
///   }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<std::string(Component&, const json&, LoadContext&)> read;
    std::function<json(const Component&)> write;
};

struct OpInfo {
    std::string name;
    int arity = 0;  // 0 or 1
    /// Calls the operation; `arg` is ignored for arity 0. Returns "" or why the argument failed.
    std::function<std::string(Component&, const json& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::vector<std::string> bases;  // registered names this type also answers to
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* FindField(std::string_view field) const;
    const OpInfo* FindOp(std::string_view op) const;
    bool IsA(std::string_view typeName) const;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    requires std::is_base_of_v<C, T> TypeBuilder& field(const std::string& name, M C::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component& c, const json& j, LoadContext& ctx) {
            return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c) {
            return json(FieldCodec<M>::Write(static_cast<const T&>(c).*member));
        };
        replaceField(std::move(f));
        return *this;
    }

    /// A value reached through a getter and a setter (engine state such as a label's text).
    template <class V, class G, class S>
    TypeBuilder& property(const std::string& name, G getter, S setter) {
        FieldInfo f;
        f.name = name;
        f.read = [setter](Component& c, const json& j, LoadContext& ctx) {
            V value{};
            std::string err = FieldCodec<V>::Read(j, value, ctx);
            if (err.empty()) (static_cast<T&>(c).*setter)(value);
            return err;
        };
        f.write = [getter](const Component& c) {
            return json(FieldCodec<V>::Write((static_cast<const T&>(c).*getter)()));
        };
        replaceField(std::move(f));
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& op(const std::string& name, void (C::*fn)()) {
        OpInfo o{name, 0, [fn](Component& c, const json&) {
                     (static_cast<T&>(c).*fn)();
                     return std::string();
                 }};
        replaceOp(std::move(o));
        return *this;
    }

    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& op(const std::string& name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        OpInfo o{name, 1, [fn](Component& c, const json& arg) {
                     Arg value{};
                     LoadContext ctx;
                     std::string err = FieldCodec<Arg>::Read(arg, value, ctx);
                     if (err.empty()) (static_cast<T&>(c).*fn)(value);
                     return err;
                 }};
        replaceOp(std::move(o));
        return *this;
    }

    /// Copies the fields and operations of an already registered base type.
    TypeBuilder& inherits(const std::string& baseName);

  private:
    void replaceField(FieldInfo f) {
        for (auto& e : info_.fields)
            if (e.name == f.name) {
                e = std::move(f);
                return;
            }
        info_.fields.push_back(std::move(f));
    }
    void replaceOp(OpInfo o) {
        for (auto& e : info_.ops)
            if (e.name == o.name) {
                e = std::move(o);
                return;
            }
        info_.ops.push_back(std::move(o));
    }
    TypeInfo& info_;
};

class TypeRegistry {
  public:
    static TypeRegistry& Get();

    /// Registers (or re-opens) a type under a name.
    template <class T>
    TypeBuilder<T> add(const std::string& name) {
        TypeInfo& info = slot(name, std::type_index(typeid(T)));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return TypeBuilder<T>(info);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  private:
    TypeInfo& slot(const std::string& name, std::type_index type);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class T>
TypeBuilder<T>& TypeBuilder<T>::inherits(const std::string& baseName) {
    const TypeInfo* base = TypeRegistry::Get().Find(baseName);
    if (!base) return *this;
    info_.bases.push_back(baseName);
    for (const auto& b : base->bases) info_.bases.push_back(b);
    for (const auto& f : base->fields) replaceField(f);
    for (const auto& o : base->ops) replaceOp(o);
    return *this;
}

/// Registers the engine's own component types (Transform and friends).
void registerCoreTypes(TypeRegistry& registry);

}  // namespace engine
