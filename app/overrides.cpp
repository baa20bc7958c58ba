/*
 * Parses the --set entries, tries each value out, and leaves a hook on the World that gives them
 * to components. InstallOverrides returns at the first bad entry, before the hook is set, so
 * either all entries take effect or none. The hook shares ownership of the list, which therefore
 * lives as long as the hook does.
 */
#include "app/overrides.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace {

struct Override {
    std::string type;
    std::string field;
    nlohmann::json value;
};

/// Reads the value into a throwaway component so a bad value fails before the game starts.
std::string TryOnScratch(const engine::TypeInfo& type, const Override& o) {
    // A type without a create function cannot be tried out, so a bad value for it shows only when
    // the hook runs. "enabled" is handled by hand in both places and not looked up as a field.
    if (!type.create || o.field == "enabled") {
        return o.field == "enabled" && !o.value.is_boolean() ? "expected true or false" : "";
    }
    engine::GameObject scratch("--set");
    engine::Component* c = scratch.AttachComponent(type.create());
    engine::LoadContext ctx;
    ctx.resolveNow = false;  // references are checked when real components are made
    // FindField cannot return null here, because InstallOverrides has already looked the field up.
    return type.FindField(o.field)->read(*c, o.value, ctx);
}

}  // namespace

std::string InstallOverrides(const std::vector<std::string>& sets) {
    using engine::TypeRegistry;
    auto list = std::make_shared<std::vector<Override>>();
    for (const std::string& s : sets) {
        size_t eq = s.find('=');
        size_t dot = s.find('.');
        // The first dot must come before the first equals sign, so the value may hold both:
        // "A.b=1.5" splits into A, b and 1.5, while "A=b.c" is refused.
        if (eq == std::string::npos || dot == std::string::npos || dot > eq)
            return "--set: expected Type.field=VALUE, got '" + s + "'";
        Override o{s.substr(0, dot), s.substr(dot + 1, eq - dot - 1), {}};
        std::string text = s.substr(eq + 1);
        const engine::TypeInfo* type = TypeRegistry::Get().Find(o.type);
        if (!type) return "--set: unknown component type '" + o.type + "'";
        if (o.field != "enabled" && !type->FindField(o.field))
            return "--set: " + o.type + " has no field '" + o.field + "'";
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        // Parsing without exceptions: 5 becomes a number and true a boolean, while a word that is
        // not JSON is kept as a string.
        o.value = parsed.is_discarded() ? nlohmann::json(text) : parsed;  // bare words: enum names
        if (auto err = TryOnScratch(*type, o); !err.empty()) return "--set " + s + ": " + err;
        list->push_back(std::move(o));
    }
    if (list->empty()) return "";
    engine::World::Get().componentCreatedHook = [list](engine::Component& c) {
        const engine::TypeInfo* info = c.typeInfo();
        if (!info) return;
        for (const Override& o : *list) {
            if (!info->IsA(o.type)) continue;
            if (o.field == "enabled") {
                if (o.value.is_boolean()) c.SetEnabled(o.value.get<bool>());
                continue;
            }
            const engine::FieldInfo* f = info->FindField(o.field);
            engine::LoadContext ctx;
            ctx.file = "--set";
            ctx.resolveNow = true;
            ctx.findObject = [](std::string_view path) {
                return engine::World::Get().FindByPath(path);
            };
            std::string err = f ? f->read(c, o.value, ctx) : "no such field";
            // The game is already running here, so a failed value is logged and the next entry is
            // tried.
            if (!err.empty())
                engine::Debug::LogError("--set " + o.type + "." + o.field + ": " + err);
        }
    };
    return "";
}
