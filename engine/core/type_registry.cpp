/*
 * Keeps component type descriptions that are looked up by registered name or by C++ type. slot
 * creates or reopens an entry that types_ owns, and both maps point at it; lookups return null for
 * an unknown key.
 */
#include "engine/core/type_registry.h"

#include "engine/core/transform.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view op) const {
    for (const auto& o : ops)
        if (o.name == op) return &o;
    return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    if (name == typeName) return true;
    // No recursion is needed: inherits copies the base's own bases into this list too.
    for (const auto& b : bases)
        if (b == typeName) return true;
    return false;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry* registry = new TypeRegistry();  // lives to the end of the process
    return *registry;
}

TypeInfo& TypeRegistry::slot(const std::string& name, std::type_index type) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        // Reopening a name points this C++ type at the existing entry, so several types can share
        // one.
        byType_.insert_or_assign(type, it->second);
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    TypeInfo* raw = info.get();
    // Growth moves only the unique_ptrs, so raw and any TypeInfo& held by a builder stay valid.
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_.insert_or_assign(type, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void registerCoreTypes(TypeRegistry& r) {
    r.add<Transform>("Transform")
        .field("localPosition", &Transform::localPosition)
        .field("localEulerAngles", &Transform::localEulerAngles)
        .field("localScale", &Transform::localScale);
}

}  // namespace engine
