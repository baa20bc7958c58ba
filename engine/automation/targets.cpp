/*
 * Turns the addresses used by scripts into live objects and values. ResolveTarget looks at the
 * first character: '@' reads a component field and follows the path stored in it, '#' asks the
 * hook in AutomationHooks for a bound control, and the rest is looked up as an object path.
 * ReadComponentField is shared by the '@' form and by callers that want the plain value. Failures
 * come back as null or nullopt with a message in `error`, which must not be null.
 */
#include "engine/automation/targets.h"

#include "engine/automation/automation_hooks.h"
#include "engine/core/object_path.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

AutomationHooks& AutomationHooks::Get() {
    static AutomationHooks* hooks = new AutomationHooks();  // lives to the end of the process
    return *hooks;
}

std::optional<nlohmann::json> ReadComponentField(std::string_view typeDotField,
                                                 std::string* error) {
    // Splits at the first dot, so anything after it, further dots included, belongs to the field
    // name.
    size_t dot = typeDotField.find('.');
    if (dot == std::string_view::npos) {
        *error = "expected Type.field";
        return std::nullopt;
    }
    std::string type(typeDotField.substr(0, dot));
    std::string field(typeDotField.substr(dot + 1));
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    if (!info) {
        *error = "unknown component type '" + type + "'";
        return std::nullopt;
    }
    Component* c = World::Get().FindComponentByTypeName(type, true);
    if (!c) {
        *error = "no live " + type;
        return std::nullopt;
    }
    // The enabled flag is a member of every component rather than a registered field, so it is
    // answered before the field lookup.
    if (field == "enabled") return nlohmann::json(c->enabled());
    const FieldInfo* f = c->typeInfo()->FindField(field);
    if (!f) {
        *error = type + " has no field '" + field + "'";
        return std::nullopt;
    }
    return f->write(*c);
}

namespace {

// An object reference is expected to appear in JSON as its path string. Other values, null
// included, give no object.
GameObject* ObjectFromFieldValue(const nlohmann::json& value) {
    if (!value.is_string()) return nullptr;
    return World::Get().FindByPath(value.get<std::string>());
}

GameObject* ResolveFieldTarget(std::string_view address, std::string* error) {
    // A list entry is written like a path step, so both share one parser.
    std::string reason;
    auto step = ObjectPath::ParseStep(address, &reason);
    if (!step) {
        *error = "bad address '@" + std::string(address) + "': " + reason;
        return nullptr;
    }
    auto value = ReadComponentField(step->name, error);
    if (!value) return nullptr;
    if (step->indexed) {
        // The index is checked against the live list, so an address valid earlier can fail once
        // the list shrinks.
        if (!value->is_array() || step->index >= value->size()) {
            *error = std::string(step->name) + " has no entry " + std::to_string(step->index);
            return nullptr;
        }
        value = (*value)[static_cast<size_t>(step->index)];
    }
    GameObject* object = ObjectFromFieldValue(*value);
    if (!object) *error = std::string(address) + " holds no object";
    return object;
}

GameObject* ResolveBoundControl(std::string_view address, std::string* error) {
    std::optional<nlohmann::json> argument;
    std::string_view body = address;
    if (size_t open = body.find('('); open != std::string_view::npos) {
        if (body.back() != ')') {
            *error = "bad argument in '" + std::string(address) + "'";
            return nullptr;
        }
        // Drops both parentheses: in "Menu.Load(3)" the size is 12 and `open` is 9, leaving one
        // character, "3".
        std::string text(body.substr(open + 1, body.size() - open - 2));
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        // An argument that is not valid JSON is kept as plain text, so (3) passes a number and
        // (Easy) passes the string "Easy" without quotes. Leaving the parentheses off passes no
        // argument at all.
        argument = parsed.is_discarded() ? nlohmann::json(text) : parsed;
        body = body.substr(0, open);
    }
    // Searched only after the argument is cut off, so the dot in "Shop(1.5)" is not mistaken for
    // the one between type and method.
    size_t dot = body.find('.');
    if (dot == std::string_view::npos) {
        *error = "expected #Type.Method";
        return nullptr;
    }
    auto& find = AutomationHooks::Get().findBoundControl;
    // The hook may be unset; that gives the same error as finding no control.
    GameObject* object = find ? find(body.substr(0, dot), body.substr(dot + 1), argument) : nullptr;
    if (!object) *error = "no shown control bound to " + std::string(address);
    return object;
}

}  // namespace

GameObject* ResolveTarget(std::string_view target, std::string* error) {
    if (target.empty()) {
        *error = "empty target";
        return nullptr;
    }
    if (target.front() == '@') return ResolveFieldTarget(target.substr(1), error);
    if (target.front() == '#') return ResolveBoundControl(target.substr(1), error);
    if (!ObjectPath::IsWellFormed(target, error)) return nullptr;
    GameObject* object = World::Get().FindByPath(target);
    if (!object) *error = "no object at '" + std::string(target) + "'";
    return object;
}

std::optional<std::string> TextOf(const GameObject& object) {
    for (const auto& c : object.components()) {
        const TypeInfo* info = c->typeInfo();
        if (!info) continue;
        if (const FieldInfo* f = info->FindField("text")) {
            auto value = f->write(*c);
            // A "text" field that is not a string does not end the search; later components are
            // still tried.
            if (value.is_string()) return value.get<std::string>();
        }
    }
    return std::nullopt;
}

}  // namespace engine
