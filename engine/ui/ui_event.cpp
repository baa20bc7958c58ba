/*
 * Loads, checks, saves and fires the bindings that connect a control to component operations.
 * Reading has two stages: ReadBinding checks the shape of the JSON at once, while Resolve and
 * CheckBinding need the target objects and so may wait in the context's pending list. Each step
 * returns an empty string for success or a message, to which the callers add the index and the
 * object path. Invoke then uses the resolved components.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

namespace {

std::string ReadBinding(const json& j, UiBinding& b) {
    if (!j.is_object()) return "expected {\"target\": ..., \"operation\": ...}";
    // Unknown members are refused, so a misspelt "argument" fails the load instead of being
    // dropped silently.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "operation" && it.key() != "argument")
            return "unknown member '" + it.key() + "'";
    if (!j.contains("target") || !j["target"].is_string()) return "target: expected \"Path:Type\"";
    if (!j.contains("operation") || !j["operation"].is_string())
        return "operation: expected an operation name";
    b.target = j["target"].get<std::string>();
    b.operation = j["operation"].get<std::string>();
    if (j.contains("argument")) b.argument = j["argument"];
    return "";
}

std::string Resolve(UiBinding& b, const std::function<GameObject*(std::string_view)>& find) {
    auto [path, typeName] = SplitReference(b.target);
    if (typeName.empty()) return "target: expected \"Path:Type\", got '" + b.target + "'";
    // With no lookup function, the target is reported as not found.
    GameObject* object = find ? find(path) : nullptr;
    if (!object) return "target: no object at path '" + path + "'";
    Component* c = FindComponentOn(*object, typeName);
    if (!c) return "target: object '" + path + "' has no " + typeName;
    b.component = Ref<Component>(c);
    return "";
}

}  // namespace

// Needs a binding that Resolve has already filled in. An operation of no arguments refuses one
// that is written down, and an operation of one argument needs either a written one or an event
// that passes its value.
std::string CheckBinding(const UiBinding& b, bool passesValue) {
    Component* c = b.component.get();
    if (!c) return "target: not resolved";
    const TypeInfo* type = c->typeInfo();
    const OpInfo* op = type ? type->FindOp(b.operation) : nullptr;
    std::string typeName = type ? type->name : "its component";
    if (!op) return "operation: unknown operation '" + b.operation + "' of " + typeName;
    if (op->arity == 0 && b.argument)
        return "argument: " + typeName + "." + b.operation + " takes no argument";
    if (op->arity == 1 && !b.argument && !passesValue)
        return "argument: " + typeName + "." + b.operation + " needs an argument";
    return "";
}

std::string FieldCodec<UiEvent>::Read(const json& j, UiEvent& v, LoadContext& ctx) {
    if (!j.is_array()) return "expected a list of bindings";
    // Replaces the earlier bindings, so reading twice does not add them up.
    v.bindings.assign(j.size(), UiBinding{});
    for (size_t i = 0; i < j.size(); ++i) {
        std::string err = ReadBinding(j[i], v.bindings[i]);
        if (!err.empty()) return "[" + std::to_string(i) + "]." + err;
    }
    // The closure below keeps this pointer, so the event must stay at the same address until the
    // pending list has run.
    UiEvent* event = &v;
    // Path and lookup are copied, because the closure may run after the context has moved on. A
    // message then reads like "Menu: Button.onClick[0].target: ...".
    std::string where = (ctx.objectPath.empty() ? "<root>" : ctx.objectPath) + ": " + v.key();
    auto find = ctx.findObject;
    auto resolveAll = [event, where, find]() -> std::string {
        for (size_t i = 0; i < event->bindings.size(); ++i) {
            UiBinding& b = event->bindings[i];
            std::string err = Resolve(b, find);
            if (err.empty()) err = CheckBinding(b, event->passesValue());
            if (!err.empty()) return where + "[" + std::to_string(i) + "]." + err;
        }
        return "";
    };
    // Resolving now returns the error from this call; otherwise it comes from the pending closure
    // later.
    if (ctx.resolveNow) return resolveAll();
    ctx.pending.push_back(resolveAll);
    return "";
}

json FieldCodec<UiEvent>::Write(const UiEvent& v) {
    json out = json::array();
    for (const UiBinding& b : v.bindings) {
        json entry = {{"target", b.target}, {"operation", b.operation}};
        // Written only when set, because CheckBinding treats a present argument differently from
        // an absent one.
        if (b.argument) entry["argument"] = *b.argument;
        out.push_back(entry);
    }
    return out;
}

void UiEvent::Invoke(const json& value) const {
    // Handlers may rebind or destroy controls: walk copies.
    std::vector<UiBinding> calls = bindings;
    for (const UiBinding& b : calls) {
        Component* c = b.component.get();
        const OpInfo* op = c && c->typeInfo() ? c->typeInfo()->FindOp(b.operation) : nullptr;
        if (!op) continue;
        // The binding's own argument wins over the control's value.
        const json& arg = b.argument ? *b.argument : value;
        std::string err = op->call(*c, arg);
        // A failed call is logged and the remaining bindings still run.
        if (!err.empty()) Debug::LogWarning(key_ + " -> " + b.operation + ": " + err);
    }
    // Copied after the bindings have run, so a listener that one of them adds is already called
    // this time.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener();
}

}  // namespace engine
