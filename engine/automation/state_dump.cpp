/*
 * Walks every loaded scene and writes its objects into one flat JSON list. DumpState fills in the
 * scene, frame and time, then DumpObject appends each object ahead of its children, so a reader
 * rebuilds the hierarchy from the paths. Ordered JSON keeps keys in the order they are set here,
 * which keeps two dumps easy to compare.
 */
#include "engine/automation/state_dump.h"

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using ojson = nlohmann::ordered_json;

ojson Vec3(Vector3 v) {
    return ojson::array({v.x, v.y, v.z});
}

ojson DumpComponent(const Component& c) {
    ojson fields = ojson::object();
    fields["enabled"] = c.enabled();
    for (const auto& f : c.typeInfo()->fields) fields[f.name] = f.write(c);
    return fields;
}

void DumpObject(const GameObject& o, ojson& out) {
    const Transform& t = o.transform();
    ojson entry;
    entry["path"] = o.Path();
    entry["active"] = o.activeSelf();
    entry["shown"] = o.activeInHierarchy();
    entry["tag"] = o.tag;
    entry["position"] = Vec3(t.position());
    entry["scale"] = Vec3(t.lossyScale());
    entry["rotation"] = Vec3(t.eulerAngles());
    ojson comps = ojson::object();
    for (const auto& c : o.components()) {
        // Placement is already written above in world terms, so Transform is not repeated as a
        // component.
        if (!c->typeInfo() || c->typeInfo()->name == "Transform") continue;
        std::string key = c->typeInfo()->name;
        // Repeated types get numbered keys so none overwrites another: "Coin", "Coin#2", "Coin#3".
        for (int n = 2; comps.contains(key); ++n)
            key = c->typeInfo()->name + "#" + std::to_string(n);
        comps[key] = DumpComponent(*c);
    }
    entry["components"] = std::move(comps);
    out.push_back(std::move(entry));
    for (const auto& child : o.children()) DumpObject(*child, out);
}

}  // namespace

ojson DumpState() {
    World& world = World::Get();
    ojson state;
    state["scene"] = world.activeScene().name();
    state["frame"] = Time::frameCount;
    // Rounds to whole microseconds: 1.23456789 becomes 1234568 and is written as 1.234568.
    state["time"] = static_cast<double>(static_cast<long long>(Time::time * 1e6 + 0.5)) / 1e6;
    ojson objects = ojson::array();
    for (Scene* s : world.loadedScenes())
        for (const auto& root : s->roots()) DumpObject(*root, objects);
    state["objects"] = std::move(objects);
    return state;
}

}  // namespace engine
