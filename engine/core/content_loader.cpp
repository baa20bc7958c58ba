/*
 * Builds object trees from JSON content and hands them to the World. ReadFile yields a parsed
 * Prefab; BuildPrefab or BuildScene then creates the whole tree detached, resolves the references
 * that fields left pending, and runs the created hook. Only a tree that passed all of this is
 * adopted, by Instantiate under a parent or by LoadSceneNow in place of the active scene. Builders
 * return an empty string on success or a message naming file, object and key, and the first error
 * ends the build. Resources keeps the files it has read in a cache shared by the whole process.
 */
#include "engine/core/content_loader.h"

#include <map>

#include "engine/core/content_path.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/object_path.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// Builds the prefix of an error message, for example "scenes/a.json: Hud/Panel: tag: ". The object
// part comes from ctx.objectPath, so that path has to be current whenever this is called.
std::string Where(const LoadContext& ctx, const std::string& key) {
    std::string path = ctx.objectPath.empty() ? "<root>" : ctx.objectPath;
    return ctx.file + ": " + path + ": " + key + ": ";
}

std::string ReadTransform(const json& j, Transform& t, LoadContext& ctx) {
    if (!j.is_object()) return Where(ctx, "transform") + "expected an object";
    // Maps each JSON key to a Transform member, so one loop reads all three; a key outside the
    // table is an error.
    static const std::map<std::string, Vector3 Transform::*> members = {
        {"position", &Transform::localPosition},
        {"rotation", &Transform::localEulerAngles},
        {"scale", &Transform::localScale}};
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto m = members.find(it.key());
        if (m == members.end()) return Where(ctx, "transform." + it.key()) + "unknown member";
        std::string err = FieldCodec<Vector3>::Read(it.value(), t.*(m->second), ctx);
        // A scale of two numbers gets z = 1, so [2, 3] becomes (2, 3, 1). Position and rotation
        // have no such rule.
        if (m->second == &Transform::localScale && it.value().is_array() && it.value().size() == 2)
            t.localScale.z = 1;
        if (!err.empty()) return Where(ctx, "transform." + it.key()) + err;
    }
    return "";
}

std::string ReadComponent(const json& j, GameObject& object, LoadContext& ctx, size_t index) {
    std::string key = "components[" + std::to_string(index) + "]";
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return Where(ctx, key) + "expected an object with a \"type\"";
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) return Where(ctx, key + ".type") + "unknown component type '" + typeName + "'";
    Component* c = nullptr;
    // The object already owns its Transform, so this entry sets fields on that one instead of
    // attaching a second.
    if (typeName == "Transform") {
        c = &object.transform();
    } else {
        // A type can be registered without a factory; such a type can be looked up but not built
        // from content.
        if (!type->create)
            return Where(ctx, key + ".type") + "type '" + typeName + "' cannot be created";
        // Attached before its fields are read, and the object keeps ownership. If a field then
        // fails, the component goes away with the half-built tree.
        c = object.AttachComponent(type->create());
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& field = it.key();
        if (field == "type") continue;
        if (field == "enabled") {
            if (!it.value().is_boolean())
                return Where(ctx, typeName + ".enabled") + "expected true or false";
            c->SetEnabled(it.value().get<bool>());
            continue;
        }
        const FieldInfo* f = type->FindField(field);
        if (!f) return Where(ctx, typeName + "." + field) + "unknown field";
        // The codec gets ctx so that a field naming another object can queue its lookup in
        // ctx.pending until the tree is complete.
        std::string err = f->read(*c, it.value(), ctx);
        if (!err.empty()) return Where(ctx, typeName + "." + field) + err;
    }
    return "";
}

/// Steps of a node list's objects in the order they are built, so that messages name the
/// object the way every other path does.
class SiblingSteps {
  public:
    std::string Next(const json& node) {
        // The placeholder only fills the path in messages; BuildNode rejects such a node right
        // afterwards.
        if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return "?";
        std::string name = node["name"].get<std::string>();
        // Counts siblings by name from 0, so two children called "Coin" pass 0 and then 1 to
        // ObjectPath::Step.
        return ObjectPath::Step(name, seen_[name]++);
    }

  private:
    std::map<std::string, size_t> seen_;
};

// ctx.objectPath is the path of the node being built: each child appends its step and takes it
// off again, so a deep tree costs one path, not a copy per level.
std::string BuildNode(const json& j, LoadContext& ctx, std::unique_ptr<GameObject>& out) {
    if (!j.is_object()) return Where(ctx, "node") + "expected an object";
    static const char* const allowed[] = {"name",      "tag",        "active",
                                          "transform", "components", "children"};
    // Keys are checked before anything is created, so a misspelt key fails the load instead of
    // being ignored. A new node key needs an entry in `allowed` as well as code below to read it.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) return Where(ctx, it.key()) + "unknown key";
    }
    if (!j.contains("name") || !j["name"].is_string())
        return Where(ctx, "name") + "expected a string";
    // Names become steps of object paths, so one that the path syntax cannot carry is refused
    // here.
    if (std::string bad = ObjectPath::CheckName(j["name"].get<std::string>()); !bad.empty())
        return Where(ctx, "name") + bad;
    auto object = std::make_unique<GameObject>(j["name"].get<std::string>());
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) return Where(ctx, "tag") + "expected a string";
        object->tag = j["tag"].get<std::string>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return Where(ctx, "active") + "expected true or false";
        object->SetActive(j["active"].get<bool>());
    }
    if (j.contains("transform")) {
        std::string err = ReadTransform(j["transform"], object->transform(), ctx);
        if (!err.empty()) return err;
    }
    if (j.contains("components")) {
        if (!j["components"].is_array()) return Where(ctx, "components") + "expected a list";
        for (size_t i = 0; i < j["components"].size(); ++i) {
            std::string err = ReadComponent(j["components"][i], *object, ctx, i);
            if (!err.empty()) return err;
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return Where(ctx, "children") + "expected a list";
        SiblingSteps steps;
        for (const auto& child : j["children"]) {
            // Remembers where the parent's path ends. With "Hud" as parent and "Panel" as child,
            // the path grows to "Hud/Panel" and resize(3) brings it back.
            const size_t parentLength = ctx.objectPath.size();
            if (!ctx.objectPath.empty()) ctx.objectPath += '/';
            ctx.objectPath += steps.Next(child);
            std::unique_ptr<GameObject> built;
            std::string err = BuildNode(child, ctx, built);
            // Returns without restoring the path, which is fine because an error abandons the
            // whole load and its context.
            if (!err.empty()) return err;
            ctx.objectPath.resize(parentLength);
            object->AddChildWhileDetached(std::move(built));
        }
    }
    // Handed over only when the node and all its descendants were built; on an earlier return
    // `out` stays as it was and the partial tree is freed.
    out = std::move(object);
    return "";
}

// Runs the lookups queued while fields were read. They have to wait until the tree stands, since a
// field may refer to an object that comes later in the file.
std::string ResolvePending(LoadContext& ctx) {
    for (auto& resolve : ctx.pending) {
        std::string err = resolve();
        if (!err.empty()) return ctx.file + ": reference: " + err;
    }
    ctx.pending.clear();
    return "";
}

// Visits an object's components before those of its children. Callers run it after ResolvePending,
// so the hook sees components whose references are already filled in.
void ApplyCreatedHook(GameObject& object) {
    auto& hook = World::Get().componentCreatedHook;
    if (!hook) return;
    for (auto& c : object.components()) hook(*c);
    for (auto& child : object.children()) ApplyCreatedHook(*child);
}

}  // namespace

std::string ContentLoader::BuildPrefab(const Prefab& prefab, std::unique_ptr<GameObject>& out) {
    LoadContext ctx;
    ctx.file = prefab.file;
    GameObject* rootRaw = nullptr;
    // Captures rootRaw by reference because the root does not exist yet. Until it is set below, a
    // lookup finds nothing, so references must not be resolved during BuildNode.
    ctx.findObject = [&rootRaw](std::string_view path) -> GameObject* {
        return rootRaw ? rootRaw->Find(path) : nullptr;
    };
    std::unique_ptr<GameObject> root;
    ctx.objectPath.clear();
    std::string err = BuildNode(prefab.root, ctx, root);
    if (!err.empty()) return err;
    rootRaw = root.get();
    err = ResolvePending(ctx);
    if (!err.empty()) return err;
    ApplyCreatedHook(*root);
    out = std::move(root);
    return "";
}

// Builds all root objects of a scene. `roots` is assigned only at the very end, so a failed build
// leaves the caller's list unchanged.
std::string ContentLoader::BuildScene(const std::string& file, const json& scene,
                                      std::vector<std::unique_ptr<GameObject>>& roots) {
    LoadContext ctx;
    ctx.file = file;
    if (!scene.is_object()) return file + ": expected a scene object";
    // "name" is accepted but not read here; LoadSceneNow names the scene after its own argument.
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "name" && it.key() != "children")
            return file + ": " + it.key() + ": unknown key of a scene";
    std::vector<std::unique_ptr<GameObject>> built;
    // Searches the list as it stands at the time of the call. Resolving after the last root is
    // added lets an object in one root refer to one in any other.
    ctx.findObject = [&built](std::string_view path) {
        return ObjectPath::FindInRoots(built, path);
    };
    if (scene.contains("children")) {
        if (!scene["children"].is_array()) return file + ": children: expected a list";
        SiblingSteps steps;
        for (const auto& node : scene["children"]) {
            std::string name = steps.Next(node);
            std::unique_ptr<GameObject> root;
            // Each root starts a fresh path, so nothing from the previous root leaks into its
            // messages.
            ctx.objectPath = name;
            std::string err = BuildNode(node, ctx, root);
            if (!err.empty()) return err;
            built.push_back(std::move(root));
        }
    }
    std::string err = ResolvePending(ctx);
    if (!err.empty()) return err;
    for (auto& r : built) ApplyCreatedHook(*r);
    roots = std::move(built);
    return "";
}

// Reads and parses one content file without building any objects. It returns null on failure, with
// the reason in `error` for the caller to report.
std::shared_ptr<const Prefab> ContentLoader::ReadFile(const std::string& relative,
                                                      std::string* error) {
    auto text = ContentPath::ReadText(relative, error);
    if (!text) return nullptr;
    auto prefab = std::make_shared<Prefab>();
    prefab->file = relative;
    // Checked before parsing: building the tree recurses once per level.
    if (JsonNestsDeeperThan(*text)) {
        if (error) *error = relative + ": " + JsonTooDeepError();
        return nullptr;
    }
    // Parsing runs with exceptions off, so bad JSON comes back as a discarded value, tested next.
    prefab->root = json::parse(*text, nullptr, false);
    if (prefab->root.is_discarded()) {
        if (error) *error = relative + ": not valid JSON";
        return nullptr;
    }
    return prefab;
}

namespace {
std::map<std::string, std::shared_ptr<const Prefab>>& Cache() {
    // Allocated once and never freed, so the cached prefabs are not destroyed during static
    // teardown at exit.
    static auto* cache = new std::map<std::string, std::shared_ptr<const Prefab>>();
    return *cache;
}
}  // namespace

// The cache key is the path without ".json". Failures are not stored, so a later call for the same
// path tries the file again.
std::shared_ptr<const Prefab> Resources::Load(const std::string& path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    std::string error;
    auto prefab = ContentLoader::ReadFile(path + ".json", &error);
    if (!prefab) {
        Debug::LogWarning("Resources.Load(\"" + path + "\"): " + error);
        return nullptr;
    }
    Cache()[path] = prefab;
    return prefab;
}

void Resources::ClearCache() {
    // Drops only the cache's own references; a prefab still held elsewhere stays alive through its
    // shared pointer.
    Cache().clear();
}

// Every call builds a new tree from the prefab's JSON, so instances share no objects. A null
// parent is passed on to Adopt as null, and a failed build is logged and returns null.
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    std::unique_ptr<GameObject> tree;
    std::string err = ContentLoader::BuildPrefab(prefab, tree);
    if (!err.empty()) {
        Debug::LogError("Instantiate failed: " + err);
        return nullptr;
    }
    return World::Get().Adopt(std::move(tree), parent ? &parent->gameObject() : nullptr);
}

bool LoadSceneNow(const std::string& name, std::string* error, std::shared_ptr<const Prefab> read) {
    std::string err;
    // A caller that has already read the file passes it as `read`, and the disk is not touched
    // again.
    auto file = read ? std::move(read) : ContentLoader::ReadFile("scenes/" + name + ".json", &err);
    std::vector<std::unique_ptr<GameObject>> roots;
    if (file) {
        platform::TimedSpan span("build " + name);
        err = ContentLoader::BuildScene(file->file, file->root, roots);
    }
    // Covers both a failed read and a failed build. It returns before the World is changed, so the
    // current scene keeps running when the new one cannot be loaded.
    if (!file || !err.empty()) {
        if (error) *error = err;
        Debug::LogError("LoadScene(\"" + name + "\") failed: " + err);
        return false;
    }
    World& world = World::Get();
    {
        platform::TimedSpan span("replace scene");
        // From here on there is no way back to the old scene, which is why the new roots are fully
        // built first.
        world.ReplaceActiveScene(name);
    }
    platform::TimedSpan span("awake " + name);
    // All roots go in with one call, because the objects of one load must all wake before any
    // starts. activeScene() is asked for after the replacement, so they land in the new scene.
    world.AdoptAll(std::move(roots), &world.activeScene());
    return true;
}

}  // namespace engine
